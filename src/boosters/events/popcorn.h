// A popcorn box stands at one of a few places and, every so often, shakes and pops a handful of popcorn into
// the heap. The box stays for the whole level; the pieces go into the hole.
#pragma once

#include "boosters/events/event_object.h"

namespace Systems {

class PopcornBox : public BaseInGameEventObject, public DivisionLook {
public:
    std::vector<std::string> _cornNames;
    float _forcePower = 1;
    int _minPopCount = 2;
    int _maxPopCount = 5;  // Never reached.
    Ref<Object> _exitPoint;
    float _popDuration = 8;
    std::vector<Vec3> _staticPositions;
    std::vector<Vec3> _staticRototations;  // Euler degrees, by slot.
    static inline int _objIndicator = 0;   // The next free slot, shared by all boxes.

    std::string_view Type() const override { return "popcornbox"; }

    Task<> Pop();
    Vec3 GetRandomTarget() const;
    std::string GetRandomPopName() const;
    void DeActivate() { object.SetActive(false); }

private:
    static constexpr int kPopDelayMs = 500;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnGameStateChanged(GameState state);
    Routine Popping();

    Task<> _popTask;
};

class Popcorn : public BaseInGameEventObject, public ICollectable, public IExplosive {
public:
    void Collect() override;
    void Explode() override { DeActivate(); }
    void DeActivate() { Destroy(object); }

private:
    static constexpr int kPassThroughMs = 500;

    void OnEnable() override;
    Task<> LeaveTheBox();
};

}  // namespace Systems
