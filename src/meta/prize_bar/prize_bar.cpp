/*
 * Runs the season's prize bar on the player's record. Awake settles which season is active, then
 * refreshes the static IsExpired and IsConsumed that AcceptsObjects relies on. Each time the fill
 * comes to rest, UpdatePrizeBar decides what follows: wait for objects still to fly in, send a due
 * prize on its flight, pay leftovers silently, or settle the bar and let the menu go on.
 */
#include "meta/prize_bar/prize_bar.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "meta/menu/menu_interface_updater.h"
#include "meta/prize_bar/prize_bar_animations.h"
#include "meta/start/menu_starter_animation_controller.h"
#include "platform/device/clock.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

int PrizeBar::GetCurrentSeasonIndex() {
    const int count = PrizeBarSeasons.size();
    // The saved index only grows and is wrapped here: index 7 of 3 seasons is season 1. A negative
    // index would give a negative remainder, so it is raised to 0, and an empty list is caught
    // before the division.
    return count == 0 ? 0 : std::max(0, Player().currentPrizeBarSeasonIndex % count);
}

PrizeBarInfo PrizeBar::GetCurrentPrizeBarInfo() {
    return PrizeBarSeasons.empty() ? PrizeBarInfo{} : PrizeBarSeasons[GetCurrentSeasonIndex()];
}

Ladder PrizeBar::GetCurrentRewards() {
    const auto found = PrizeBarRewards.find(GetCurrentPrizeBarInfo().rewardID);
    return found == PrizeBarRewards.end() ? Ladder{} : found->second;
}

Sprite PrizeBar::SeasonSprite(const std::string& name) {
    const std::string address = "seasons/" + name;
    return Sprite::Exists(address) ? Sprite(address) : Sprite();
}

// A date that can't be read makes the season inactive, and both bounds are exclusive.
bool PrizeBar::CheckActive() {
    if (PrizeBarSeasons.empty()) {
        Log::Error("PrizeBarSeasons not found!");
        return false;
    }
    const PrizeBarInfo season = GetCurrentPrizeBarInfo();
    const std::optional<DateTime> begin = DateTime::Parse(season.beginDate);
    const std::optional<DateTime> end = DateTime::Parse(season.endDate);
    return season.isActive && begin && end && *begin < Clock::Now() && Clock::Now() < *end;
}

bool PrizeBar::AcceptsObjects() {
    return !IsConsumed && !IsExpired && !PrizeBarSeasons.empty();
}

std::string PrizeBar::GetSeasonEndDuration() {
    const std::optional<DateTime> end = DateTime::Parse(GetCurrentPrizeBarInfo().endDate);
    if (!end) return "";
    // Clamped so that a season that is over reads "0m 0s" rather than a negative time. Only the
    // two largest units are shown, as in "1d 5h" or "5h 12m".
    const TimeSpan left = std::max(*end - Clock::Now(), TimeSpan());
    if (left.Days() > 0) return fmt::format("{0}d {1}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return fmt::format("{0}h {1}m", left.Hours(), left.Minutes());
    return fmt::format("{0}m {1}s", left.Minutes(), left.Seconds());
}

void PrizeBar::OnSeasonChange() {
    PlayerDataState& player = Player();
    // The index moves first, because the end date below must be the new season's. The count and
    // the cursor go back to zero so that old objects can't pay for new prizes.
    ++player.currentPrizeBarSeasonIndex;
    player.collectedSeasonalObject = 0;
    player.currentPrizeBarEndDate = GetCurrentPrizeBarInfo().endDate;
    player.currentPrizeBarIndex = 0;
    player.isPrizeBarSeasonShowed = false;
}

// Each failed try moves the saved record on and clears its progress. If no season is active, a
// full round ends on the season it began with, as index 1 of 3 becomes 4, but the progress is
// gone.
bool PrizeBar::FindActiveSeason() {
    for (size_t tried = 0; tried < PrizeBarSeasons.size(); ++tried) {
        if (CheckActive()) return true;
        OnSeasonChange();
    }
    return false;
}

int& PrizeBar::SavedCursor() const {
    return Player().currentPrizeBarIndex;
}

void PrizeBar::Awake() {
    // This comes before CheckConsumed because it may reset the season and the cursor that
    // GetLadder and SavedCursor read.
    IsExpired = !FindActiveSeason();
    Register();
    IsConsumed = CheckConsumed();
    fillUpdater->OnFillDone.Subscribe(*this, &PrizeBar::UpdatePrizeBar);
}

void PrizeBar::Start() {
    if (IsExpired) return;
    costImage->sprite = animationImage->sprite =
        SeasonSprite(GetCurrentPrizeBarInfo().seasonalObjectData.image);
    // Kept for the whole visit to the menu: UpdatePrizeBar uses it to tell prizes earned by the
    // last win, which fly, from older ones, which are paid silently.
    _seasonalObjectCount = MenuStarterAnimationData::Pending(AnimationType::SeasonalObject);
    animationText->SetText("x{0}", _seasonalObjectCount);
    timerText->SetText(GetSeasonEndDuration());
    SetPrizeBarReward();
}

void PrizeBar::DoActivate(bool isActive) {
    // Only a change of state moves the events, so repeated calls with the same value don't add up.
    // With an offset of 135 the area loses 135 in height and moves down 67.5, which keeps the
    // lower edge of a centred area in place.
    if (std::exchange(_hasMadeRoom, isActive) != isActive) {
        const Vec2 drop{0, isActive ? eventsOffsetY : -eventsOffsetY};
        eventsTransform->SetSizeDelta(eventsTransform->SizeDelta() - drop);
        eventsTransform->SetAnchoredPosition(eventsTransform->AnchoredPosition() - drop / 2.0f);
    }
    object.SetActive(isActive);
}

void PrizeBar::SetupVisuals(bool isUnlocked, int unlockLevel) const {
    timerGroup->SetActive(isUnlocked);
    lockWithChain->SetActive(!isUnlocked);
    // Levels count from zero, so an unlockLevel of 6 reads "Level 7".
    unlockLevelText->SetText("Level {0}", unlockLevel + 1);
}

void PrizeBar::OpenPopup() const {
    UIManager::Instance()->Open(prizebarEventUnlocker->isUnlocked ? *prizeBarChallengePopup
                                                                  : *seasonChangePopup);
}

void PrizeBar::Claim() {
    ProgressionRewarder::Claim();
    const ProgressionRewarderItem step = CurrentProgressionRewarderItem();
    if (step.rewards.empty()) return;
    AnalyticsManager::ClaimGoalPrize(GetCurrentPrizeBarInfo().seasonalObjectData.prop, Info().currentIndex,
                                     PrizeOf(step).type);
}

void PrizeBar::ClaimReward() {
    Claim();
    // The cost must be taken before GetNext, which would put the next step's threshold in its
    // place. With 25 collected and a threshold of 20, 5 carry over.
    Player().collectedSeasonalObject -= CurrentProgressionRewarderItem().threshold;
    GetNext();
    IsConsumed = CheckConsumed();
}

void PrizeBar::UpdatePrizeBar() {
    const int toFlyIn = MenuStarterAnimationData::Pending(AnimationType::SeasonalObject);
    // Objects still to fly in are left out of the count: 12 collected with 5 on their way shows 7.
    if (toFlyIn > 0 && !CheckConsumed()) return ShowCount(std::max(0, GetCurrentProgression() - toFlyIn));
    if (IsPrizeDue()) {
        // The rest of this method waits: after the flight the bar calls it again, so several due
        // prizes are paid one by one.
        if (_seasonalObjectCount > 0) return void(PrizeBarAnimations::Instance()->AnimatePrizeToCenter());
        ClaimSilently();
    }
    CheckConsumed() ? UpdateOnConsumed() : ShowCount(GetCurrentProgression());
    PrizeBarAnimations::Instance()->EndFlights();
    MenuStarterAnimationController::Instance()->ResumeAfterPrizeBar();
}

// For prizes left over from another time, as when the game was closed with one in the middle of the screen.
void PrizeBar::ClaimSilently() {
    while (IsPrizeDue()) ClaimReward();
    // No flight updated the coin counter or the prize picture, so both are refreshed here.
    MenuInterfaceUpdater::Instance()->CoinSetup();
    SetPrizeBarReward();
}

void PrizeBar::ShowCount(int count) const {
    fillText->SetText("{0}/{1}", count, CurrentProgressionRewarderItem().threshold);
    fillImage->fillAmount = GetFillData().FillAt(count);
}

void PrizeBar::UpdateOnConsumed() const {
    fillImage->fillAmount = 1;
    fillText->SetText("MAX");
    reward->object.SetActive(false);
}

}  // namespace Systems
