/*
 * Runs one goal card from its flip to its removal. OnCardObjFound counts down, and at zero
 * OnCardDone reports twice: OnDone at once, for the state of the level, and OnDisappear after the
 * shrinking, when the slot is really free.
 */
#include "level/cards/level_goal_card.h"

#include "core/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "level/cards/level_goal_cards_data_manager.h"
#include "level/spawner/level_manager.h"

namespace Systems {
namespace {

constexpr float kFoundPunch = 0.25f;
constexpr float kFoundSeconds = 0.25f;

}  // namespace

Task<> LevelGoalCard::Flip() {
    SoundManager::PlaySound(cardFlipClip, cardFlipVolume);
    co_await Tweens::ScaleX(object, 0, rotateDuration / 2).Easing(Ease::InSine);

    // The card is edge-on at this moment, with a width of 0, so the change of face is not seen.
    backwardCard->SetActive(false);
    objectImage->sprite = LevelGoalCardsDataManager::GetPicture(objectName);
    counterText->SetNumber(objectCount);
    LevelManager::Instance()->EnableActiveValid(objectName);
    co_await Tweens::ScaleX(object, 1, rotateDuration / 2).Easing(Ease::OutBack);

    if (objectCount <= 0) {
        OnCardDone();
    } else {
        counterText->object.SetActive(true);
        Tweens::PunchScale(counterText->object, kFoundPunch, kFoundSeconds);
    }
}

void LevelGoalCard::SlideIntoSlot(float seconds) {
    // A gap may close while the card is still sliding in; two tweens would pull at the same x.
    _moveTween.Kill();
    _moveTween = Tweens::LocalMoveX(object, 0, seconds).Easing(Ease::OutCubic);
}

void LevelGoalCard::OnCardObjFound() {
    if (_isDone) return;
    Tweens::PunchScale(objectImage->object, kFoundPunch, kFoundSeconds);
    if (--objectCount <= 0) return void(OnCardDone());
    counterText->SetNumber(objectCount);
    Tweens::PunchScale(counterText->object, kFoundPunch, kFoundSeconds);
}

Task<> LevelGoalCard::OnCardDone() {
    // Both Flip and OnCardObjFound can end here, but a card must be counted and reported once.
    if (std::exchange(_isDone, true)) co_return;
    // Compares the count before the decrement: the card that takes it from 1 to 0 is the last.
    const bool isLast = LevelGoalCardsDataManager::ActiveCardCount-- == 1;
    OnDone(slotIdx, isLast);
    tick->SetActive(true);
    counterText->object.SetActive(false);

    co_await Delay(cardShrinkDelay);
    co_await Tweens::Scale(object, 0, cardShrinkDuration).Easing(Ease::InBack);
    OnDisappear(slotIdx, isLast);
    Destroy(object);
}

}  // namespace Systems
