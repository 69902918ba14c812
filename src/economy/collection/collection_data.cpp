/*
 * Keeps the player's place on the gem track and settles claims against the player record. The
 * place and the consumed flag both live in that record: the place moves up until the last
 * collection, where it stays and the flag marks the end. A claim checks the price, moves the place
 * or sets the flag, trades the gems for the reward and saves, and then raises the event.
 */
#include "economy/collection/collection_data.h"

#include "core/common/collections.h"
#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

const CollectionInfo* CollectionData::GetCurrentCollection() {
    const int index = Player().collection - 1;
    if (Player().isCollectionConsumed || !HasIndex(gameCollections.collections, index)) return nullptr;
    return &gameCollections.collections[index];
}

bool CollectionData::CheckClaimable() {
    const CollectionInfo* current = GetCurrentCollection();
    return current && Player().gem >= current->costAmount;
}

void CollectionData::ReopenIfExtended() {
    if (!Player().isCollectionConsumed || Player().collection >= MaxCollectionCount()) return;
    // The last claim set the flag without moving the place, so going on needs both steps. With 5
    // used up and 6 now configured, the place becomes 6.
    Player().isCollectionConsumed = false;
    DataManager::AddToPlayerState(PlayerDataType::collection, 1);
}

// Capped at 1: with a cost of 40, 30 gems give 0.75 and 55 give 1. The casts keep the division
// from rounding down to 0.
float CollectionUtils::GetFillValue(int cost) {
    return Player().gem >= cost ? 1 : static_cast<float>(Player().gem) / static_cast<float>(cost);
}

std::string CollectionUtils::GetCostText(int cost) {
    return fmt::format("{}/{}", Player().gem, cost);
}

bool CollectionUtils::ClaimCurrentCollection() {
    if (!CollectionData::CheckClaimable()) {
        Log::Info("Not enough gems!");
        return false;
    }
    // Collection and index are both taken before the place moves. Afterwards GetCurrentCollection
    // would give the next collection, or null at the end of the track.
    const CollectionInfo& claimed = *CollectionData::GetCurrentCollection();
    const int index = Player().collection - 1;
    if (Player().collection < CollectionData::MaxCollectionCount()) {
        DataManager::AddToPlayerState(PlayerDataType::collection, 1);
    } else {
        Player().isCollectionConsumed = true;
    }
    Player().gem -= claimed.costAmount;
    DataManager::AddToPlayerState(DataParser::StringToPlayerDataType(claimed.rewardCurrency),
                                  claimed.rewardAmount);
    SaveManager::SaveGameState();
    AnalyticsManager::LoseResource(GameConstants::resourceType_gem, claimed.costAmount,
                                   claimed.rewardCurrency, GameConstants::itemType_booster);
    OnCollectionChanged(index);
    return true;
}

}  // namespace Systems
