/*
 * Shows coins arriving, either as single coins that fly to a popup's counter or as a burst from
 * the shared spawner. CoinBarPopup listens for data changes while it is enabled and starts a
 * DelayCoinSpawn run at each change of coins. ItemTypeValue waits for a press of its button, and
 * SetValueSpawnCoin then uses that press up for one burst.
 */
#include "meta/widgets/coin_widgets.h"

#include "core/panels/ui_manager.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "economy/adverts/reward_manager.h"
#include "economy/flights/ui_coin_spawner.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

int BurstOf(ItemType item) {
    using enum ItemType;
    static const std::map<ItemType, int> coins{
        {STARTER_PACK, 1},      {DOUBLE_PACK, 1}, {MEDIUM_PACK, 2}, {COIN_WATCH_AD, 2},
        {SEASON_OFFER_PACK, 2}, {SUPER_PACK, 3},  {COIN_1, 3},      {SPECIAL_OFFER_PACK, 3},
        {HUGE_PACK, 4},         {COIN_2, 4},      {GIANT_PACK, 5},  {COIN_3, 5},
        {LEGENDARY_PACK, 6},    {COIN_4, 6},      {COIN_5, 7},      {COIN_6, 8}};
    // An item outside the table gives 0, which SetValueSpawnCoin takes as no burst.
    return coins.contains(item) ? coins.at(item) : 0;
}

}  // namespace

void CoinBarPopup::OnEnable() {
    coinText->SetNumber(Player().coin);
    DataManager::OnDataChanged.Subscribe(*this, [this](PlayerDataType key, int) {
        if (key == PlayerDataType::coin) DelayCoinSpawn(spawnAmount);
    });
}

void CoinBarPopup::OnDisable() {
    DataManager::OnDataChanged.Unsubscribe(*this);
}

Routine CoinBarPopup::DelayCoinSpawn(int count) {
    constexpr float kGap = 0.1f;
    const int reward = RewardInfoFromConfig::rewardConfigData[RewardType::RewardBannerCoin].amount;
    // The player's total already holds the reward, so the count starts below it. With 1050 coins,
    // a reward of 50 and four coins, base is 1000.
    const int base = Player().coin - reward;
    for (int sent = 1; sent <= count; ++sent) {
        Object& coin = Instantiate(freeCoinObj, object, coinSpawnTarget->Position());
        // Whole-number division drops the rest: 50 / 4 is 12, so the first three coins show 1012,
        // 1024 and 1036. The last one shows the player's real total, 1050, which makes up the
        // difference.
        const int shown = base + reward / count * sent;
        Tweens::Move(coin, coinTarget->Position(), coinFloatTime)
            .OwnedBy(*this)
            .Easing(Ease::Linear)
            .OnComplete([this, &coin, shown, isLast = sent == count] {
                coinText->SetNumber(isLast ? Player().coin : shown);
                Destroy(coin);
            });
        // Coins leave 0.1 seconds apart and overlap in flight: with the default values the fourth
        // lands about 0.8 seconds after the first has left.
        co_await Seconds(kGap);
    }
}

void ItemTypeValue::Awake() {
    UIManager::deactivateCurrentClick.Subscribe(*this, &ItemTypeValue::DeactivateIsClicked);
}

void ItemTypeValue::SetValueSpawnCoin() {
    // The scene is tested first, so a call outside the menu keeps the press. In the menu the
    // exchange clears it, and a second call does nothing.
    if (!kMenuScene.IsCurrent() || !std::exchange(isClicked, false)) return;
    if (const int coins = BurstOf(itemType)) UICoinSpawner::instance->InstantiateCoin(coins);
}

}  // namespace Systems
