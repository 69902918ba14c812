#include "boosters/unlimited/time_mechanic_views.h"

namespace Systems {

std::string RemainingTimeText(TimeSpan span) {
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
    if (std::exchange(_wasRunning, status) && !status) PeriodEnded();
}

bool InfiniteBoosterView::IsUnlocked() const {
    return true;  // PENDING(BoosterData): the player's level has reached PreGameBoosters' entry for _booster
}

}  // namespace Systems
