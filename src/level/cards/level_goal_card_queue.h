// The deck of goal cards. When its last card is done, the level is won.
#pragma once

#include <deque>

#include "engine/object/template.h"
#include "level/cards/level_goal_card.h"

namespace Systems {

class LevelGoalCardQueue : public Component {
public:
    Template cardTemplate;
    Ref<Object> cardPool;
    float cardOffsetY = 0;  // From each card to the one dealt after it.

    // Null when the deck is empty.
    LevelGoalCard* GetCard();

private:
    void Awake() override;

    void SpawnCards(const std::vector<int>& batchList);
    void OnCardDone(int slotIdx, bool isLast);

    std::deque<Ref<LevelGoalCard>> _cards;
    int _totalCardInstanceCount = 0;  // Made and not done.
};

}  // namespace Systems
