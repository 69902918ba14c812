/*
 * Lengthens the unlimited periods: each grant moves an end date, kept as text in the player
 * record, and then raises that period's event with the new date.
 */
#include "boosters/unlimited/time_mechanic.h"

namespace Systems {

DateTime UnlimitedPeriod::EndDate() const {
    return TimeUtility::StringToDateTime(Player().*_field);
}

void UnlimitedPeriod::SetEndDate(DateTime date) const {
    Player().*_field = TimeUtility::DateTimeToString(date);
}

DateTime UnlimitedPeriod::Increase(int minutes) const {
    // At 12:00, 30 minutes on an end of 12:10 give 12:40, and on a past end of 11:00 give 12:30.
    const DateTime end = std::max(EndDate(), Clock::Now()).AddMinutes(minutes);
    SetEndDate(end);
    return end;
}

void TimeMechanic::IncreaseInfiniteLife(int minutes) {
    InfiniteLifeEndDateChanged(kLife.Increase(minutes));
}

void TimeMechanic::IncreaseInfiniteLightningBooster(int minutes) {
    InfiniteLightningBoosterEndDateChanged(kLightning.Increase(minutes));
}

void TimeMechanic::IncreaseInfiniteMushroomBooster(int minutes) {
    InfiniteMushroomBoosterEndDateChanged(kMushroom.Increase(minutes));
}

void TimeMechanic::IncreaseInfiniteFreezeTimeBooster(int minutes) {
    InfiniteFreezeTimeBoosterEndDateChanged(kFreezeTime.Increase(minutes));
}

}  // namespace Systems
