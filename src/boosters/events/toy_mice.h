// Wind-up toy mice that drive about the heap and multiply: one at a time is active, asks every eight seconds
// of driving to divide, and the manager lets it while there are fewer than 25.
#pragma once

#include "boosters/events/event_object.h"
#include "engine/base/random.h"
#include "engine/physics/nav_agent.h"
#include "level/objects/collectable_object.h"

namespace Systems {

// Of a kind that multiplies, one at a time is active. Among the others, one at random.
template <class Kind>
Kind* RandomIdle(const std::vector<Ref<Kind>>& members) {
    std::vector<Kind*> idle;
    for (const Ref<Kind>& member : members) {
        if (member && !member->IsActivated) idle.push_back(member);
    }
    return idle.empty() ? nullptr : Random.Pick(idle);
}

// Forgets those that are gone and, where none left is active, wakes one of the others.
template <class Kind>
void HandOver(std::vector<Ref<Kind>>& members) {
    std::erase_if(members, [](const Ref<Kind>& member) { return !member; });
    if (std::ranges::any_of(members, [](const Ref<Kind>& member) { return member->IsActivated; })) return;
    if (Kind* idle = RandomIdle(members)) idle->Wake();
}

class ToyMice : public BaseInGameEventObject, public ICollectable, public IExplosive, public DivisionLook {
public:
    static constexpr float DIVISION_FREQUENTLY_TIME = 8;

    AudioClip _collectClip;
    Ref<Object> _wheelTransform;
    bool IsActivated = false;
    Event<Ref<ToyMice>> LocalDisabled;
    Event<Ref<ToyMice>> DivisionRequested;

    std::string_view Type() const override { return "toymice"; }

    void Wake();  // Becomes the active one and sets off.
    void Move();
    void Stop();
    void Divide() { DivisionRequested(this); }
    Task<> DivideMice();
    Vec3 GetRandomTargetPos() const;
    void Collect() override;
    void Explode() override { DeActivate(); }
    void DeActivate() { Destroy(object); }

private:
    static constexpr float kLeg = 2;  // Seconds to each new destination.
    static constexpr int kDivisionMs = 500;
    static constexpr float kWheelTurnSpeed = 400;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnGameStateChanged(GameState state);
    void OnPicked();
    void OnDropped();
    Routine Driving();

    Ref<CollectableObject> _collectableObject;
    Ref<NavAgent> _agent;
    float _passingTime = 0;
    bool _isMoved = false;
};

class ToyMiceManager : public MonoSingleton<ToyMiceManager> {
public:
    static constexpr int FREQUENTLY_TIME = 5000;  // Milliseconds from a request to waking another.
    static constexpr int TOY_MICE_MAX_COUNT = 25;

    void AddToyMice(ToyMice& mouse);
    ToyMice* GetRandomlyNonActivatedMice() const;
    Task<> OnMiceDivisionRequested(Ref<ToyMice> mouse);
    void OnMiceDisabled(Ref<ToyMice> mouse);
    int Count() const { return static_cast<int>(_toyMices.size()); }

private:
    std::vector<Ref<ToyMice>> _toyMices;
};

}  // namespace Systems
