// The music, chosen by scene and ramped in and out, and every sound effect, behind the player's two switches.
#pragma once

#include <string>

#include "core/common/singleton.h"
#include "engine/audio/audio_source.h"

namespace Systems {

struct AudioClipWithVolume {
    AudioClip clip;
    float volume = 1;
};

class SoundManager : public MonoSingleton<SoundManager> {
public:
    enum class SoundType { Music, Effects };

    static inline Event<bool> OnEffectsSetActive;
    static inline Event<bool> OnMusicSetActive;

    AudioClip menuMusic;
    AudioClip gameMusic;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> effectsSource;

    // Effects overlap freely. Where there is no sound manager they are silent.
    static void PlaySound(AudioClip clip, float volume);
    static void PlaySound(const AudioClipWithVolume& sound) { PlaySound(sound.clip, sound.volume); }
    static bool CheckClipPlaying(AudioClip clip);  // It was the last effect, and effects are still sounding.
    void PlayFadeInSound(AudioClip clip, float targetVolume);
    void StopSound() { effectsSource->Stop(); }

    void PlayMusic();
    void PlayMusic(AudioClip clip);
    void StopMusic() { _musicVolumeTarget = 0; }  // Fades out.
    void TurnOffMusic();                          // Mutes, until the next scene or DecideMusic.
    // Fades out, and a second later in with a map's own music.
    Task<> ChangeToMapMusic(AudioClip clip);

    void ToggleEffects();
    void ToggleMusic();

    // The sources follow the record's switches.
    void DecideMusic() { musicSource->SetMuted(!SoundCheck(SoundType::Music)); }
    void DecideEffects() { effectsSource->SetMuted(!SoundCheck(SoundType::Effects)); }
    static bool SoundCheck(SoundType type);

    void Awake() override;
    void Update() override;

private:
    void OnActiveSceneChanged(const std::string& scene);
    Task<> SwitchMusic(bool isLevel);

    static inline AudioClip _lastPlayedEffectClip;

    float _musicVolumeTarget = 0;
    float _defaultMusicVolume = 1;
    float _fadeSpeed = 1;
    Task<> _musicChange;
};

void AddSoundManager(Object& parent);

}  // namespace Systems
