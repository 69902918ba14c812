/*
 * Picks out the level's goals and settles how many of their cards are dealt at a time. Awake keeps
 * the valid objects, Start fits the wanted sizes to them, and each OnCardDrew moves _batchIdx on
 * for GetCurrentBatch. The counters are static and outlive the object, so Awake has to set them
 * back.
 */
#include "level/cards/level_goal_cards_data_manager.h"

#include "core/common/collections.h"
#include "level/cards/level_goal_card_organizer.h"
#include "level/objects/collectable_object_bank.h"
#include "level/objects/roles.h"
#include "level/records/level_data.h"

namespace Systems {

void LevelGoalCardsDataManager::Awake() {
    ActiveCardCount = 0;
    _batchIdx = 0;
    ValidObjectInfos = LevelData::currentLevelInfo.value_or(LevelInfo()).objects;
    std::erase_if(ValidObjectInfos, [](const ObjectInfo& entry) { return entry.type != Role::kValid; });
    LevelGoalCardOrganizer::OnCardDrew.Subscribe(*this, GetNextBatch);
}

void LevelGoalCardsDataManager::Start() {
    CardBatch = FixBatchList(LevelData::currentLevelInfo.value_or(LevelInfo()).cardBatch);
}

// A list that is already right comes through unchanged.
std::vector<int> LevelGoalCardsDataManager::FitBatches(const std::vector<int>& wanted, int goalCount,
                                                       int slotCount) {
    const int besideDeck = std::max(slotCount - 1, 1);
    std::vector<int> batches;
    // With {3, 5} wanted, 12 goals and 5 slots, the first batch is 3, the next 5 is cut to 4, and
    // the last 5 stays whole: {3, 4, 5}. The last wanted size repeats, and the floor of 1 keeps a
    // size of 0 from looping for ever.
    for (int left = goalCount; left > 0; left -= batches.back()) {
        const int size =
            std::min(wanted.empty() ? besideDeck : wanted[std::min(batches.size(), wanted.size() - 1)], left);
        batches.push_back(size == slotCount && size == left ? size : std::clamp(size, 1, besideDeck));
    }
    return batches;
}

std::vector<int> LevelGoalCardsDataManager::FixBatchList(const std::vector<int>& batchList) {
    const auto batches =
        FitBatches(batchList, ValidObjectInfos.size(), LevelGoalCardOrganizer::Instance()->cardSlots.size());
    // Start assigns CardBatch after this returns, so listeners must use the list they are given.
    OnCardBatchFixed(batches);
    return batches;
}

int LevelGoalCardsDataManager::GetCurrentBatch() {
    return HasIndex(CardBatch, _batchIdx) ? CardBatch[_batchIdx] : 0;
}

Sprite LevelGoalCardsDataManager::GetPicture(std::string_view objectName) {
    return ToyAddress(objectName);
}

}  // namespace Systems
