// The goals of the level and the sizes of the batches in which their cards are dealt.
#pragma once

#include "core/common/singleton.h"
#include "engine/content/sprite.h"
#include "level/records/level_info.h"

namespace Systems {

class LevelGoalCardsDataManager : public MonoSingleton<LevelGoalCardsDataManager> {
public:
    static inline std::vector<ObjectInfo> ValidObjectInfos;  // One for each card.
    static inline std::vector<int> CardBatch;
    static inline int ActiveCardCount = 0;  // Dealt and not done.
    static inline Event<std::vector<int>> OnCardBatchFixed;

    // Sizes that deal every goal and fit the row. The deck lies in slot 0, so only the last batch may fill
    // it.
    static std::vector<int> FitBatches(const std::vector<int>& wanted, int goalCount, int slotCount);
    static std::vector<int> FixBatchList(const std::vector<int>& batchList);

    static int GetCurrentBatch();  // The size of the next one to deal; 0 after the last.
    static void GetNextBatch() { ++_batchIdx; }

    static Sprite GetPicture(std::string_view objectName);

private:
    void Awake() override;
    void Start() override;

    static inline int _batchIdx = 0;
};

}  // namespace Systems
