// One item of the heap: it tells a tap from a flick from a drop, and knows which others are in play.
#pragma once

#include "level/objects/pickable_object.h"

namespace Systems {

// The gestures of the level in play, for its reports.
class CollectableObjectManager : public MonoSingleton<CollectableObjectManager> {
public:
    static inline int tapCount = 0;
    static inline int flickCount = 0;
    static inline int dragCount = 0;

    static void IncrementTapCount() { ++tapCount; }
    static void IncrementFlickCount() { ++flickCount; }
    static void IncrementDragCount() { ++dragCount; }

private:
    void Start() override { tapCount = flickCount = dragCount = 0; }
};

class CollectableObject : public PickableObject {
public:
    // The enabled items, oldest first.
    static inline std::vector<Ref<CollectableObject>> CollectableObjects;

    Event<> UserPicked;
    Event<> UserDrop;  // Let go, and not sent to the hole.
    Event<> Flicked;   // Right after UserDrop.
    Event<> Destroyed;

    float displaySize = 1;  // When a new pack shows it off.
    float defaultDrag = 0;

    void OnUserPicked();
    void OnUserDrop();
    bool DetectFlick();
    // Only while the level runs, and only once until the hole throws it back.
    void SendToHex();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    Task<> BecomeDragged();

    Task<> _becomingDragged;
};

}  // namespace Systems
