/*
 * Shows the current offer of the ladder and carries out the deal. UpdatePanel copies the offer at
 * extraTimeCounter and writes its costs into ExtraTimeManager, which is where the advert count
 * falls and where ProcessExtraTime reads the price. A purchase that lacks coins leads to a
 * question and, if that is accepted, to another try. A granted one gives the booster and the time,
 * takes the coins and moves the counter to the next offer.
 */
#include "level/panels/extra_time_panel.h"

#include "boosters/catalogue/booster_data.h"
#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "economy/adverts/reward_manager.h"
#include "economy/currencies/exchanger.h"
#include "economy/rewards/booster_view.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/streak/streak_feature_manager.h"
#include "level/panels/leave_chains.h"
#include "level/panels/panel_layouts.h"
#include "level/state/game_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

void ExtraTimePanel::Registration() {
    LevelPanel::Registration();
    ExtraTimeManager& manager = *ExtraTimeManager::Instance();
    manager.ProcessedExtraTime.Subscribe(*this, &ExtraTimePanel::ProcessExtraTime);
    manager.DecrementRemainingAdCost.Subscribe(*this, &ExtraTimePanel::OnDecrementRemainingAdCost);
    manager.BarTimerReset.Subscribe(*barTimer, &BarTimer::Reset);
    UpdatePanel();
}

void ExtraTimePanel::UpdatePanel() {
    ExtraTimeManager& manager = *ExtraTimeManager::Instance();
    // Past the last offer at() throws, so this panel may be opened only while isExtraTimeConsumed
    // is false.
    _currentExtraTimeItemData = manager.extraTimeItems.at(manager.extraTimeCounter);
    RewardBoosterSetup();
    manager.adCost = _currentExtraTimeItemData.costAd;
    manager.coinCost = _currentExtraTimeItemData.costCoin;
    txtCostCoin->SetNumber(manager.coinCost);
    ShowAdsWatched();
    btnAd->SetActive(IsAdsActive);
}

void ExtraTimePanel::RewardBoosterSetup() {
    const std::optional<std::string> drawn = BoosterData::GetRandomBooster();
    if (drawn) _randomBooster = DataParser::StringToPlayerDataType(*drawn);
    // With no booster drawn, or an amount of 0, the offer is time alone. The return below also
    // keeps an empty draw from being dereferenced.
    _isBoosterReward = drawn && _currentExtraTimeItemData.boosterAmount > 0;
    txtTime->SetText("+{} sec", _currentExtraTimeItemData.time);
    boosterReward->SetActive(_isBoosterReward);
    if (!_isBoosterReward) return;
    imgBooster->sprite = RewardIcon(*drawn);
    txtBoosterAmount->SetText("x{}", _currentExtraTimeItemData.boosterAmount);
}

void ExtraTimePanel::ShowAdsWatched() const {
    const int maxAdCost = _currentExtraTimeItemData.costAd;
    // With 3 adverts asked and 1 still to go this reads 2/3. The floor of 0 holds if the remaining
    // cost is ever above the offer's.
    txtCostAd->SetText("{}/{}", std::max(0, maxAdCost - ExtraTimeManager::Instance()->adCost), maxAdCost);
}

void ExtraTimePanel::OnDecrementRemainingAdCost() {
    ShowAdsWatched();
    barTimer->AdWatched = true;
    // Reaching zero only closes the panel; the time itself is granted by ProcessExtraTime.
    if (ExtraTimeManager::Instance()->adCost <= 0) DeActivate();
}

void ExtraTimePanel::OnBtnBuyClicked() {
    if (ProcessExtraTime(true)) DeActivate();
}

Task<> ExtraTimePanel::OnBtnGiveUpClicked() {
    // True means the player went back, so the panel that stepped aside for the questions is shown
    // again.
    if (co_await StaysRatherThanQuit(*this, true)) Activate();
}

Task<> ExtraTimePanel::AskForCoins() {
    Exchanger::rewardKey = GameConstants::ShopVisited_ExtraTime;
    // Accepting starts the purchase anew, coin check included, so a player who is still short is
    // asked again.
    if (co_await WaitBehind(OpenNotEnoughCoinPanel()) == Reply::On) OnBtnBuyClicked();
}

bool ExtraTimePanel::ProcessExtraTime(bool isCoin) {
    ExtraTimeManager& manager = *ExtraTimeManager::Instance();
    if (isCoin && !Exchanger::CheckCurrencyEnough(manager.coinCost, PlayerDataType::coin)) {
        // Not awaited: the call returns false at once while the question is still open, and a
        // later success closes the panel through OnBtnBuyClicked.
        AskForCoins();
        return false;
    }
    // Both refusals come before anything is handed out, so a false result has given and taken
    // nothing.
    if (!isCoin && manager.adCost > 0) return false;

    if (_isBoosterReward)
        DataManager::AddToPlayerState(_randomBooster, _currentExtraTimeItemData.boosterAmount);
    RewardManager::ContinueGame(_currentExtraTimeItemData.time);
    if (isCoin) {
        DataManager::AddToPlayerState(PlayerDataType::coin, -manager.coinCost);
        AnalyticsManager::LoseResource(GameConstants::resourceType_coin, manager.coinCost,
                                       std::string(EnumName(_randomBooster)),
                                       GameConstants::itemType_booster);
    }
    // Moved on only after a grant. With three offers, the third grant makes it 3, and the next
    // loss opens the fail panel.
    ++manager.extraTimeCounter;
    // A daily challenge's loss took nothing from these two.
    if (GameManager::GameType == GameType::Default) {
        StreakFeatureManager::SetPrevStreak();
        IslandQuestManager::SaveToStreak();
    }
    return true;
}

}  // namespace Systems
