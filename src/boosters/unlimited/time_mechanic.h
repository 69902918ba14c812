// Periods of unlimited lives and of unlimited pre-level boosters. Each is an end date in the player record,
// in local time; nothing ends a period but the clock.
#pragma once

#include <string>

#include "core/record/player_data_state.h"
#include "engine/async/event.h"

namespace Systems {

class UnlimitedPeriod {
public:
    explicit constexpr UnlimitedPeriod(std::string PlayerDataState::*field) : _field(field) {}

    DateTime EndDate() const;  // The minimum date when there has been none.
    void SetEndDate(DateTime date) const;
    bool IsRunning() const { return Clock::Now() < EndDate(); }
    TimeSpan RemainingTime() const { return EndDate() - Clock::Now(); }  // Negative once it is over.
    // A running period gets longer, any other starts now. Gives the new end date.
    DateTime Increase(int minutes) const;

private:
    std::string PlayerDataState::*_field;
};

class TimeMechanic {
public:
    static constexpr UnlimitedPeriod kLife{&PlayerDataState::timeMechanicInfiniteLifeEndDate};
    static constexpr UnlimitedPeriod kLightning{
        &PlayerDataState::timeMechanicInfiniteLightningBoosterEndDate};
    static constexpr UnlimitedPeriod kMushroom{&PlayerDataState::timeMechanicInfiniteMushroomBoosterEndDate};
    static constexpr UnlimitedPeriod kFreezeTime{
        &PlayerDataState::timeMechanicInfiniteFreezeTimeBoosterEndDate};

    static inline Event<DateTime> InfiniteLifeEndDateChanged;
    static inline Event<DateTime> InfiniteLightningBoosterEndDateChanged;
    static inline Event<DateTime> InfiniteMushroomBoosterEndDateChanged;
    static inline Event<DateTime> InfiniteFreezeTimeBoosterEndDateChanged;

    static bool IsInfiniteLife() { return kLife.IsRunning(); }
    static bool IsInfiniteLightningBooster() { return kLightning.IsRunning(); }
    static bool IsInfiniteMushroomBooster() { return kMushroom.IsRunning(); }
    static bool IsInfiniteFreezeTimeBooster() { return kFreezeTime.IsRunning(); }

    // Grants come here through DataManager.
    static void IncreaseInfiniteLife(int minutes);
    static void IncreaseInfiniteLightningBooster(int minutes);
    static void IncreaseInfiniteMushroomBooster(int minutes);
    static void IncreaseInfiniteFreezeTimeBooster(int minutes);
};

}  // namespace Systems
