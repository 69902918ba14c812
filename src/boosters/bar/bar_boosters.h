// What each of the bar's four boosters does to the level. A use that finds no target costs nothing.
#pragma once

#include "boosters/bar/booster_bar_item.h"
#include "core/common/object_pool.h"

namespace Systems {

// Marks wanted toys until they are collected.
class Hint : public BoosterBarItem {
public:
    Hint() : BoosterBarItem(BoosterBarItemType::Hint, &PlayerDataState::showHintTutorial) {}

    int effectCount = 3;
    Template localParticle;  // Stays on the toy.
    Template globalParticle;

    void Activate() override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Hint>(*this); }

private:
    // Shared with the tutorial's copy, or the first paid hint would mark the same toys again.
    std::shared_ptr<std::vector<Ref<Object>>> _hintUsedObjects = std::make_shared<std::vector<Ref<Object>>>();
};

// Sends one wanted toy into the hole.
class Magnet : public BoosterBarItem {
public:
    Magnet() : BoosterBarItem(BoosterBarItemType::Magnet, &PlayerDataState::showMagnetTutorial) {}

    Template magnetParticle;  // At the hole.
    Template pulledParticle;  // On the toy.

    void Activate() override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Magnet>(*this); }
};

class TimeBooster : public BoosterBarItem {
public:
    TimeBooster() : BoosterBarItem(BoosterBarItemType::Time, &PlayerDataState::showTimeBoosterTutorial) {}

    Ref<ObjectPool> objectPool;
    float timeAmount = 0;      // Seconds.
    float timeGrowthRate = 1;  // Seconds gained each second.

    void Activate() override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<TimeBooster>(*this); }
};

// Turns unwanted toys into bombs.
class Bomb : public BoosterBarItem {
public:
    Bomb() : BoosterBarItem(BoosterBarItemType::Bomb, &PlayerDataState::showBombTutorial) {}

    float scaleDuration = 0.2f;
    int bombCount = 3;
    int bombDelayMS = 0;
    Template bombObj;

    void Activate() override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Bomb>(*this); }
};

}  // namespace Systems
