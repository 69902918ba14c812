// The lit bomb that the bomb booster leaves in the heap. Its fuse burns only while the level runs.
#pragma once

#include "core/common/systems.h"
#include "engine/audio/audio_source.h"
#include "engine/object/template.h"

namespace Systems {

// A component of an event object that a bomb sets off or breaks.
class IExplosive {
public:
    virtual void Explode() = 0;

protected:
    ~IExplosive() = default;
};

class BombObject : public Component {
public:
    float timeValue = 1.5f;      // The fuse, in seconds.
    float destroyRadius = 1.5f;  // Unwanted toys are gone within it,
    float impactRadius = 4;      // and pushed away within this one.
    float explosionForce = 0;
    float scaleDuration = 0.2f;
    Template endExplosion;
    Ref<AudioSource> fuseAudioSource;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void DecideFuseSound();
    void Explode();

    float _timer = 0;
};

}  // namespace Systems
