// One playing of a clip on the mixer, which ends with this object. For AudioSource only.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Engine {

class Voice {
public:
    Voice(AudioClip clip, float volume, bool loop, float sourceVolume);
    Voice(const Voice&) = delete;
    ~Voice();

    bool IsOver() const;
    void SetSourceVolume(float volume);

private:
    void TakeChannel();
    void TakeStream() const;
    bool HasChannel() const;
    bool HasStream() const;
    int MixerVolume() const;

    AudioClip _clip;
    float _volume;
    float _sourceVolume;
    bool _loop;
    mutable double _start;
    int _channel = -1;
    mutable bool _isComing = false;  // A page's effect whose file was on its way, not yet found here.
};

}  // namespace Engine
