/*
 * Counts what a level yields and credits it to the player record when the Save methods are called.
 * Pickups go into static counters, which Awake sets back when a scene brings new managers; the
 * star needs no counter, as each call gives one. Each Save method also reports its gain and
 * returns the amount.
 */
#include "economy/currencies/level_currencies.h"

#include "core/common/extensions.h"
#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "core/record/record_ranges.h"
#include "core/sound/sound_manager.h"
#include "economy/currencies/currencies_layout.h"
#include "economy/safe/coin_reserves_data.h"
#include "engine/tween/tweens.h"
#include "level/hole/hexagon_manager.h"
#include "level/records/level_data.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr float kGemVolume = 0.5f;
constexpr float kBadgeSeconds = 0.5f;

int ReportLevelGain(const char* currency, int amount) {
    AnalyticsManager::GainResource(currency, amount, GameConstants::itemID_levelEnd,
                                   GameConstants::itemType_collect);
    return amount;
}

}  // namespace

// Also refreshes the stored bonus. With 12 coins picked up and a bonus of 20 it returns 32, while
// displayedCoin stays 12.
int CoinManager::GetCollectCoins() {
    difficultyCoin = LevelData::GetCoinsFromCurrentDiff();
    return displayedCoin + difficultyCoin;
}

int CoinManager::SaveCollectCoins() {
    const int amount = collectCoin = savedTotalCoin = GetCollectCoins();
    // Balance and running total both grow by a saturating sum, so a huge value stops at a limit
    // and does not wrap round. The counters are not cleared here, so call this once per level.
    Player().coin = RecordRanges::SaturatingAdd(Player().coin, amount, {});
    Player().cumulativeCoin = RecordRanges::SaturatingAdd(Player().cumulativeCoin, amount, {});
    CoinReservesData::AddReservedCoin(amount);
    return ReportLevelGain(GameConstants::resourceType_coin, amount);
}

void CoinManager::DisplayCoinAtLevelEnd() {
    if (levelEndCoinText) levelEndCoinText->SetNumber(displayedCoin);
}

int StarManager::SaveCollectStar() {
    ++Player().star;
    ++Player().cumulativeStar;
    return ReportLevelGain(GameConstants::resourceType_star, 1);
}

void GemManager::Awake() {
    // Starts from the gems already owned, because SaveGems writes the whole sum back: 50 owned and
    // 3 found saves 53 and reports 3.
    gemValue = Player().gem;
    collectedGems = 0;
}

void GemManager::OnGemDetected() {
    if (const auto hole = HexagonManager::Instance())
        Instantiate({"GemBurst", GemBurstLayout}, *hole->ParticleHolder);
    SoundManager::PlaySound("gem", kGemVolume);
    ++gemValue;
    ++collectedGems;
    // The counters are static and go up even in a scene without a manager or badge; only the
    // display depends on them.
    if (const auto manager = Instance(); manager && manager->gemBadge) manager->ShowBadge();
}

void GemManager::ShowBadge() {
    gemCountText->SetNumber(collectedGems);
    if (collectedGems > 1) return;
    // Checked before the badge is switched on, so that it does not count itself. If no sibling is
    // active it moves to the end, otherwise it keeps its place.
    if (TransformExtensions::GetActiveChildCount(*gemBadge->Parent()) == 0) gemBadge->SetAsLastSibling();
    gemBadge->SetActive(true);
    gemBadge->SetLocalScale(0);
    Tweens::Scale(gemBadge, 1, kBadgeSeconds).Easing(Ease::OutBack);
}

int GemManager::SaveGems() {
    // Replaces the stored amount, so gems must not be spent or granted elsewhere between Awake and
    // this call.
    DataManager::SaveToPlayerState(PlayerDataType::gem, gemValue);
    return ReportLevelGain(GameConstants::resourceType_gem, collectedGems);
}

}  // namespace Systems
