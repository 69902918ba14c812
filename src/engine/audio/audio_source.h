// Plays one clip of its own and any number of overlapping one-shots, all under one volume and one mute.
// Clips run on unscaled frame time, so a source behaves the same with a device and without one.
// Only one piece of music is heard at a time: of those that are playing, the one started last.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace Engine {

class Voice;

class AudioSource : public Component {
public:
    struct Settings {
        AudioClip clip;
        float volume = 1;
        bool loop = false;
        bool playOnEnable = false;
    };

    AudioSource();
    explicit AudioSource(Settings settings);
    ~AudioSource() override;

    // A change counts from the next Play.
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

    // Nothing plays on a hidden or disabled source, and an empty clip plays nothing.
    void Play();  // From the beginning.
    void PlayOneShot(AudioClip shot, float volume = 1);
    void Stop();  // The one-shots too.
    bool IsPlaying() const;

    // From 0 to 1, as a share of the clip's power: a quarter is half the amplitude.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // A muted source keeps its volume, and its clips run on.
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    float Loudness() const { return _muted ? 0 : _volume; }
    void PassOnLoudness();
    std::unique_ptr<Voice> Begin(AudioClip sound, float volume, bool looping) const;

    float _volume = 1;
    bool _muted = false;
    std::unique_ptr<Voice> _own;
    std::vector<std::unique_ptr<Voice>> _shots;
};

}  // namespace Engine
