/*
 * Turns a finished rewarded advert into the thing that was asked for. A button stores the state,
 * the amount and any target, and Request then has AdManager show an advert. When the service
 * reports the reward, AdManager calls ManageRewardFinish, which reads the stored values back and
 * pays. Only one request is held at a time, so a new one overwrites the last. Some rewards are not
 * paid here but left to those who listen to RewardReceived.
 */
#include "economy/adverts/reward_manager.h"

#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "core/record/record_ranges.h"
#include "core/sound/sound_manager.h"
#include "economy/adverts/ad_manager.h"
#include "economy/rewards/reward_animation_manager.h"
#include "economy/shop/shop_package_items.h"
#include "engine/base/log.h"
#include "events/daily_challenge/daily_challenge_manager.h"
#include "events/seasonal_treasure/seasonal_treasure_manager.h"
#include "level/ending/level_end_handler.h"
#include "level/hud/level_timer_ui.h"
#include "level/panels/extra_time_manager.h"
#include "level/state/game_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

using namespace GameConstants;

void PayCoins(int amount, const char* source) {
    DataManager::AddToPlayerState(PlayerDataType::coin, amount);
    // The running total is kept apart from the balance, and it stops at its limit where a plain
    // addition could overflow.
    Player().cumulativeCoin = RecordRanges::SaturatingAdd(Player().cumulativeCoin, amount, {});
    AnalyticsManager::GainResource(resourceType_coin, amount, source, itemType_reward);
}

void PayShopCoins(int amount) {
    // The counter is held before the balance changes, and the grant is shown after it, so the
    // coins are already the player's when the animation begins.
    RewardAnimationManager::HoldCoinCounter();
    PayCoins(amount, itemID_shop);
    RewardAnimationManager::ShowShopGrant({{PlayerDataType::coin, amount}}, ShopClaim::AtOnce);
}

void PayBooster(PlayerDataType booster, int amount) {
    DataManager::AddToPlayerState(booster, amount);
    // The enumerator's own name is what analytics receives, so renaming a booster in
    // PlayerDataType changes the reports.
    AnalyticsManager::GainResource(std::string(EnumName(booster)), amount, itemType_booster, itemType_reward);
}

}  // namespace

void RewardManager::Request(RewardState state, int amount) {
    // Stored before the advert is asked for, since ManageRewardFinish is given nothing else to go
    // by.
    rewardState = state;
    _rewardAmount = amount;
    AdManager::Instance()->OnRewardedAd(state);
}

void RewardManager::RewardBannerCoinButton() {
    CoinButton(LevelEndHandler::rewardedCoinAmount);
}

void RewardManager::MetaBuildingButtonSingle(Object& building) {
    // The target has to be set before Request, so that it is in place by the time the reward
    // arrives.
    _rewardMetaBuilding = building;
    Request(RewardState::MetaBuildingSingle);
}

void RewardManager::MetaBuildingButtonMultiple(Object& building) {
    _rewardMetaBuilding = building;
    Request(RewardState::MetaBuildingMultiple);
}

void RewardManager::BroomButton(std::string broom) {
    _rewardBroom = std::move(broom);
    Request(RewardState::Broom);
}

void RewardManager::ShopCoinRewardButton() {
    // The amount is fixed now, when the button is pressed, and not when the advert ends.
    Request(RewardState::ShopCoinReward, ShopPackageItems::CoinsOf(ItemType::COIN_WATCH_AD));
}

void RewardManager::ManageRewardFinish() {
    using enum RewardState;
    switch (rewardState) {
        case ExtraTimeAd: RewardExtraTimeWithAd(); break;
        // Here the stored amount is a time for the level's timer; in the cases that pay, it counts
        // coins or boosters.
        case Continue: ContinueGame(static_cast<float>(_rewardAmount)); break;
        case Coin: PayCoins(_rewardAmount, itemID_levelEnd); break;
        case ShopCoinReward: PayShopCoins(_rewardAmount); break;
        case Bomb: PayBooster(PlayerDataType::bomb, _rewardAmount); break;
        case Hint: PayBooster(PlayerDataType::hint, _rewardAmount); break;
        case Magnet: PayBooster(PlayerDataType::magnet, _rewardAmount); break;
        case TimeBooster: PayBooster(PlayerDataType::timeBooster, _rewardAmount); break;
        case SeasonalTreasure:
            if (const auto treasure = SeasonalTreasureManager::Instance())
                treasure->ReceiveCurrentAdRewards();
            break;
        case DailyChallengePlayAgainAd: DailyChallengeManager::ReceivePlayAgainAdRewards(); break;
        // These only pass through to RewardReceived, whose listeners have the state to tell them
        // apart.
        case LuckyBar:
        case MetaBuildingSingle:
        case MetaBuildingMultiple:
        case Broom: break;
    }
    // Comes after the switch, so listeners find coins and boosters already added.
    RewardReceived(rewardState);
}

void RewardManager::ManageRewardFail() {
    // Only a refused Continue changes the game. The other states need nothing undone, as nothing
    // is given before the advert is finished.
    if (rewardState == RewardState::Continue) ContinueFailed();
}

void RewardManager::RewardExtraTimeWithAd() {
    const auto offers = ExtraTimeManager::Instance();
    // Without offers on the scene no time is given, yet RewardReceived still follows.
    if (!offers) return;
    offers->DecrementRemainingAds();
    offers->BarTimerReset();
    offers->ProcessedExtraTime(false);
}

// The timer is set to timeToAdd itself, while ExtraTimeAmount sums up: two continues of 30 each
// set the timer to 30 and leave the sum 60 higher. Apart from the sound, the instances are used
// without a check, so this needs a running level.
void RewardManager::ContinueGame(float timeToAdd) {
    ++ContinueGameCount;
    ExtraTimeManager::Instance()->ExtraTimePanelDeActivated();
    if (const auto sound = SoundManager::Instance()) sound->PlayMusic();
    LevelEndHandler::Instance()->losePanel->SetActive(false);
    LevelTimerUI::Instance()->timer->SetTime(timeToAdd);
    LevelTimerUI::Instance()->ExtraTimeAmount += timeToAdd;
    // Last, so the level runs again only once the panels are closed and the timer has its time.
    GameManager::UpdateGameState(GameState::Run);
}

void RewardManager::ContinueFailed() {
    LevelEndHandler::Instance()->failPop->SetActive(true);
    ExtraTimeManager::Instance()->ExtraTimePanelDeActivated();
    GameManager::UpdateGameState(GameState::Lose);
    Log::Info("continue failed");
}

void RewardManager::SocialMediaReward(int value) {
    DataManager::AddToPlayerState(PlayerDataType::coin, value);
}

}  // namespace Systems
