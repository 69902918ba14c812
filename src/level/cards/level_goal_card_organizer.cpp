/*
 * Reacts to cards leaving the row. If the last of a batch has gone, DrawCards deals the next one
 * and flips it; otherwise FillGaps moves the remaining cards together. Both rely on _cards being
 * sorted from the lowest slot up.
 */
#include "level/cards/level_goal_card_organizer.h"

#include "core/sound/sound_manager.h"
#include "level/cards/level_goal_cards_data_manager.h"

namespace Systems {

void LevelGoalCardOrganizer::Awake() {
    LevelGoalCard::OnDisappear.Subscribe(*this, &LevelGoalCardOrganizer::DrawCards);
    LevelGoalCard::OnDisappear.Subscribe(*this, &LevelGoalCardOrganizer::FillGaps);
}

Task<> LevelGoalCardOrganizer::DrawCards(int /*idx*/, bool isLast) {
    if (!isLast) co_return;
    const int size = LevelGoalCardsDataManager::ActiveCardCount =
        LevelGoalCardsDataManager::GetCurrentBatch();
    if (size == 0) co_return;
    OnCardDrew();
    _cards.clear();
    _drawCount += size;
    // Slot 0 is free once this batch empties the deck. With nine goals in batches of 4 and 5, the
    // first takes slots 1 to 4 and the second 0 to 4.
    _lowestSlot = _drawCount == std::ssize(LevelGoalCardsDataManager::ValidObjectInfos) ? 0 : 1;

    for (int slot = _lowestSlot + size - 1; slot >= _lowestSlot; --slot) {
        LevelGoalCard& card = *levelGoalCardQueue->GetCard();
        // Dealing goes from the highest slot down, so inserting at the front keeps the list
        // sorted.
        _cards.insert(_cards.begin(), card);
        PutInSlot(card, slot);
        if (slot == 0) break;  // It lies there already.
        SoundManager::PlaySound(cardPickClip, cardPickVolume);
        card.SlideIntoSlot(cardMoveDuration);
        // Cards follow each other while the earlier ones still slide; after the last, the whole
        // slide is awaited before flipping.
        co_await (slot > _lowestSlot ? Delay(cardDrawDelay) : Seconds(cardMoveDuration));
    }
    FlipCards();
}

Task<> LevelGoalCardOrganizer::FlipCards() {
    // A copy: the first cards may be done before the last is flipped.
    const auto batch = _cards;
    for (const auto& card : batch) {
        co_await Delay(cardFlipDelay);
        // Not awaited, so the flips overlap.
        if (card) card->Flip();
    }
}

Task<> LevelGoalCardOrganizer::FillGaps(int idx, bool isLast) {
    if (isLast) co_return;
    std::erase_if(_cards, [&](const auto& card) { return !card || card->slotIdx == idx; });
    // Serves as a stamp: a deal during the delay changes it, and these moves would then be out of
    // date.
    const int drawCount = _drawCount;
    co_await Delay(fillGapDelay);
    if (_drawCount != drawCount) co_return;  // The next batch is on the row.

    int slot = _lowestSlot;
    for (LevelGoalCard* card : _cards) {
        // The slot advances with each card still there, whether it moves or not, hence the `slot -
        // 1` below. If slot 2 of 1 to 4 empties, card 1 stays, 3 goes to 2 and 4 to 3.
        if (!card || card->slotIdx == slot++) continue;
        PutInSlot(*card, slot - 1);
        card->MoveNextPosition();
    }
}

void LevelGoalCardOrganizer::PutInSlot(LevelGoalCard& card, int slot) {
    card.slotIdx = slot;
    card.object.SetParent(*cardSlots[slot]);
}

void LevelGoalCardOrganizer::ModifyCards(const std::string& objName) {
    if (LevelGoalCard* card = ObjCardDict[objName]) card->OnCardObjFound();
}

}  // namespace Systems
