// What the player sees of a task that is paid: the menu's frame slides away, the building goes up, a star
// jumps to the task button, and the task menu or the map's chest follows.
#pragma once

#include "core/common/singleton.h"
#include "engine/object/template.h"
#include "engine/ui/held_blocker.h"
#include "meta/maps/meta_map.h"

namespace Engine {
class Animator;
}

namespace Systems {

enum class MetaItemUIState { Idle, Menu, MenuStar, Build };

// The flow runs from MenuStar through Build to Menu, and taps are blocked during the first two.
class MetaItemUIObserver {
public:
    static inline MetaItemUIState state = MetaItemUIState::Idle;
    static inline Event<MetaItemUIState> OnMetaItemUIStateChanged;

    static void UpdateMetaItemUIState(MetaItemUIState newState);
};

class MetaItemBuilder : public MonoSingleton<MetaItemBuilder> {
public:
    static inline Ref<MetaItem> metaItem;
    static inline bool isMapCompleted = false;  // By the purchase that is being shown.
    static inline Event<> MetaBuildCompleted;

    Ref<Object> targetButton;
    Template starTrailTemplate;
    Ref<Object> starParent;
    Ref<Animator> tasksButtonAnimator;
    AudioClip shootingStarClip;
    BlockerHold building;  // From the star's jump until the building is up, or the map is complete.

    Routine StartBuild();

    void Awake() override;

private:
    Routine Build();
    Routine AfterBuild();
    void ThrowStar();

    Vec3 targetButtonDefaultPosition{0};
    Ref<Object> starTrail;
};

}  // namespace Systems
