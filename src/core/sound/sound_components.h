// Small components that make an object sound or vibrate, and that switch the sound.
#pragma once

#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"

namespace Systems {

// Plays each time its object is shown.
class PlaySoundOnEnable : public Component {
public:
    PlaySoundOnEnable(AudioClip clip, float volume, bool preventOverlap = false)
        : _sound{clip, volume}, _preventOverlap(preventOverlap) {}

    void OnEnable() override {
        if (!_sound.clip || _sound.volume == 0) return;
        if (!_preventOverlap || !SoundManager::CheckClipPlaying(_sound.clip)) SoundManager::PlaySound(_sound);
    }

private:
    AudioClipWithVolume _sound;
    bool _preventOverlap;
};

using PlaySoundOnAwake = PlaySoundOnEnable;

// Mutes a looping source of the object's own while effects are off.
class PlaySoundOnAwakeLoop : public Component {
public:
    explicit PlaySoundOnAwakeLoop(AudioSource& source) : _source(source) {}

    void OnEnable() override {
        _source->SetMuted(!SoundManager::SoundCheck(SoundManager::SoundType::Effects));
    }

private:
    Ref<AudioSource> _source;
};

class ToggleAudio : public Component {
public:
    bool toggleMusic = false;
    bool toggleEffects = false;

    void Toggle() const {
        if (toggleEffects) SoundManager::Instance()->ToggleEffects();
        if (toggleMusic) SoundManager::Instance()->ToggleMusic();
    }
};

class VibrateOnEnable : public Component {
public:
    explicit VibrateOnEnable(TapticType tapticType) : _tapticType(tapticType) {}

    void OnEnable() override { VibrationManager::TriggerTapticByType(_tapticType); }

private:
    TapticType _tapticType;
};

class VibrateOnStart : public Component {
public:
    explicit VibrateOnStart(TapticType tapticType) : _tapticType(tapticType) {}

    void Start() override { VibrationManager::TriggerTapticByType(_tapticType); }

private:
    TapticType _tapticType;
};

}  // namespace Systems
