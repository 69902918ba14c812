// Explanations whose pieces pop in one after another. Hiding one opens the popup that it explains.
#pragma once

#include "core/common/object_pool.h"
#include "engine/tween/tween.h"

namespace Systems {

class StepByStepTutorial : public Component {
public:
    std::vector<Ref<Object>> stepList;  // Add them hidden.
    float stepDelay = 0.25f;
    Ref<Object> afterTutorialPopup;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowObjectsWithDelay();
    void ResetToDefault();

    std::vector<Tween> _tweens;
};

// Pieces that it had no time to show stay queued for its next showing.
class CollectionPageTutorialPopup : public Component {
public:
    std::vector<Ref<Object>> enqueueList;
    Ref<Object> collectionPopup;

    void ResetToDefault();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowObjectsWithDelay(size_t count);

    ObjectQueue _objectQueue;
};

}  // namespace Systems
