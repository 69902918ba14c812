// A trash can that keeps adding litter to the heap: after a random first wait and then at every interval it
// lifts its lid and throws a few pieces of trash out. Dropped into the hole, it stops.
#pragma once

#include "boosters/events/event_object.h"

namespace Systems {

class Trash : public BaseInGameEventObject {
public:
    float _jumpPower = 1;

    void JumpToTarget(Vec3 target);
};

class Trashcan : public BaseInGameEventObject, public ICollectable {
public:
    float Duration = 9;
    float Radius = 1.5f;
    int MinThrownTrashCount = 1;
    int MaxThrownTrashCount = 3;  // Never reached.
    Ref<Object> _exitPoint;
    Ref<Object> _top;  // The lid.
    float _topAngle = -110;
    float _topDuration = 0.35f;
    std::vector<std::string> trashNames;
    AudioClip _topOpenClip;

    std::string_view Type() const override { return "trashcan"; }

    void StartThrowing();
    void StopThrowing() { _throwing.Stop(); }
    void TrashThrowing();
    Task<> ThrowRandomTrash();
    Trash* GetRandomTrash();
    Vec3 GetRandomTarget() const;
    void Collect() override;
    void DeActivate() { Destroy(object); }

private:
    static constexpr float kFirstWaitMin = 1, kFirstWaitMax = 10;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStateChanged(GameState state);
    Routine Throwing();
    Task<> OpenedLid();

    Routine _throwing;
};

}  // namespace Systems
