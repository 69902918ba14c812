// Views that swap a normal display for an unlimited one, with a running clock, while a period lasts.
#pragma once

#include <string>

#include "boosters/unlimited/time_mechanic.h"
#include "engine/text/text.h"

namespace Systems {

// "59:59", "01:00:00", "51:04:05"
std::string RemainingTimeText(TimeSpan span);

class BaseTimeMechanicView : public Component {
public:
    Ref<Object> objRawField;
    Ref<Object> objInfiniteField;
    Ref<Text> txtRemainingTime;  // Optional.
    Event<> PeriodEnded;         // A pre-level booster's item redoes its set-up on this.

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

protected:
    explicit BaseTimeMechanicView(UnlimitedPeriod period) : _period(period) {}

    virtual bool IsUnlocked() const { return true; }

private:
    void Refresh();
    void SetRemainingTime(TimeSpan span) { txtRemainingTime->SetText(RemainingTimeText(span)); }
    void UpdateInfiniteFieldsStatus(bool status);

    UnlimitedPeriod _period;
    bool _wasRunning = false;
};

struct InfiniteLifeView : BaseTimeMechanicView {
    InfiniteLifeView() : BaseTimeMechanicView(TimeMechanic::kLife) {}
};

// Shows neither display below the booster's unlock level.
class InfiniteBoosterView : public BaseTimeMechanicView {
protected:
    InfiniteBoosterView(UnlimitedPeriod period, std::string booster)
        : BaseTimeMechanicView(period), _booster(std::move(booster)) {}

private:
    bool IsUnlocked() const override;

    std::string _booster;
};

struct InfiniteLightningBoosterView : InfiniteBoosterView {
    InfiniteLightningBoosterView() : InfiniteBoosterView(TimeMechanic::kLightning, "LightningBooster") {}
};

struct InfiniteMushroomBoosterView : InfiniteBoosterView {
    InfiniteMushroomBoosterView() : InfiniteBoosterView(TimeMechanic::kMushroom, "MushroomBooster") {}
};

struct InfiniteFreezeTimeBoosterView : InfiniteBoosterView {
    InfiniteFreezeTimeBoosterView() : InfiniteBoosterView(TimeMechanic::kFreezeTime, "FreezeTimeBooster") {}
};

}  // namespace Systems
