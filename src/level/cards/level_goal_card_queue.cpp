/*
 * Holds the deck: spawns all cards of a level face down, gives them out from the top and decides
 * what follows a finished batch. SpawnCards, GetCard and the pool's position belong together, as
 * they keep the top card at the same height. _totalCardInstanceCount counts the cards not yet
 * done, dealt or not.
 */
#include "level/cards/level_goal_card_queue.h"

#include "engine/render/scene_picture.h"
#include "level/cards/level_goal_card_organizer.h"
#include "level/cards/level_goal_cards_data_manager.h"
#include "level/spawner/level_manager.h"
#include "level/state/game_manager.h"

namespace Systems {

void LevelGoalCardQueue::Awake() {
    LevelGoalCardsDataManager::OnCardBatchFixed.Subscribe(*this, &LevelGoalCardQueue::SpawnCards);
    LevelGoalCard::OnDone.Subscribe(*this, &LevelGoalCardQueue::OnCardDone);
}

// Each batch is stacked backwards: the first card dealt travels farthest, so the goals end up in their order.
void LevelGoalCardQueue::SpawnCards(const std::vector<int>& batchList) {
    _cards.clear();
    int start = 0;
    for (int size : batchList) {
        // Batches of 3 and 2 are stacked as goals 2, 1, 0, 4, 3, and GetCard takes them in that
        // order.
        for (int entry = start + size - 1; entry >= start; --entry) {
            const ObjectInfo& goal = LevelGoalCardsDataManager::ValidObjectInfos[entry];
            auto& card = Instantiate<LevelGoalCard>(cardTemplate, *cardPool);
            card.object.SetLocalPosition(kUp * (cardOffsetY * _totalCardInstanceCount++));
            // Puts the card beneath those spawned before it, so the front of _cards is also the
            // top of the deck.
            card.object.SetAsFirstSibling();
            card.objectName = goal.name;
            // Its picture shows as it turns over, while the heap falls.
            ShowSoon(LevelGoalCardsDataManager::GetPicture(goal.name));
            card.objectCount = goal.count;
            _cards.push_back(card);
            LevelGoalCardOrganizer::Instance()->ObjCardDict.emplace(goal.name, card);
        }
        start += size;
    }
}

LevelGoalCard* LevelGoalCardQueue::GetCard() {
    if (_cards.empty()) return nullptr;
    LevelGoalCard* card = _cards.front();
    _cards.pop_front();
    // The card has to leave the pool first, or it would be moved along with the rest.
    card->object.SetParent(object);
    // Raises the pool by one step of 1.5, which brings the next card to where this one lay.
    if (!_cards.empty()) cardPool->SetLocalPosition(cardPool->LocalPosition() - kUp * cardOffsetY);
    return card;
}

void LevelGoalCardQueue::OnCardDone(int /*slotIdx*/, bool isLast) {
    --_totalCardInstanceCount;
    if (!isLast) return;
    // With no cards left the level is won; if some remain, the size of the next batch is passed on
    // while the last card is still shrinking, before the deal.
    if (_totalCardInstanceCount <= 0 && GameManager::state != GameState::Win) {
        GameManager::UpdateGameState(GameState::Win);
    } else {
        LevelManager::Instance()->RequestActiveValid(LevelGoalCardsDataManager::GetCurrentBatch());
    }
}

}  // namespace Systems
