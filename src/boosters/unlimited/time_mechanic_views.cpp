/*
 * Keeps an unlimited display up to date: each refresh asks the period whether it runs, and sets
 * the clock and the two fields to match.
 */
#include "boosters/unlimited/time_mechanic_views.h"

#include "boosters/catalogue/booster_data.h"

namespace Systems {

std::string RemainingTimeText(TimeSpan span) {
    // Days are folded into the hours: 2 days and 3 hours show as 51.
    const int hours = span.Days() * 24 + span.Hours();
    return hours > 0 ? fmt::format("{:02}:{:02}:{:02}", hours, span.Minutes(), span.Seconds())
                     : fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

void BaseTimeMechanicView::Refresh() {
    const bool isRunning = _period.IsRunning();
    if (isRunning && txtRemainingTime) SetRemainingTime(_period.RemainingTime());
    UpdateInfiniteFieldsStatus(isRunning);
}

void BaseTimeMechanicView::UpdateInfiniteFieldsStatus(bool status) {
    const bool isUnlocked = IsUnlocked();
    objRawField->SetActive(isUnlocked && !status);
    objInfiniteField->SetActive(isUnlocked && status);
    // Raised on the change from running to over, not in each frame after it. A period that ended
    // before the first refresh raises nothing.
    if (std::exchange(_wasRunning, status) && !status) PeriodEnded();
}

bool InfiniteBoosterView::IsUnlocked() const {
    return BoosterData::PreGameBoosters.IsUnlocked(_booster);
}

}  // namespace Systems
