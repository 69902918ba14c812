// What the hole does to an object, whichever rules it follows: pulling it in, puffing, and throwing it back.
#pragma once

#include "core/common/object_pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"

namespace Systems {

class HoleMouth : public Component {
public:
    enum Pool { kPuffPool, kThrowBackPool };

    Ref<ObjectPool> objectPool;
    Vec3 hexagonTargetPositionOffset{0};
    Vec3 landingRotation{0};  // Euler angles.
    float rejectForce = 10;
    float desiredDuration = 0.3f;
    std::vector<AudioClip> validActiveClips;
    float validActiveVolume = 1;

protected:
    Tween FlyToMouth(Object& obj) const;
    void PlayGoalSound() const;
    Routine ObjectPuff(float delay);
    Task<> ThrowObject(Ref<Object> obj);
};

}  // namespace Systems
