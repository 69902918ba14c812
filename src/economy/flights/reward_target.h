// Where a reward flies to.
#pragma once

#include "core/common/object_pool.h"

namespace Systems {

struct RewardTargetBase {
    Ref<Object> targetTransform;
    Ref<Object> targetScaleTransform;  // What swells or shakes on arrival.
    Ref<ObjectPool> particlePool;      // Pool 0 is the sparkle.

    void Sparkle() const { particlePool->GetPooledObject(0)->SetPosition(targetTransform->Position()); }
};

}  // namespace Systems
