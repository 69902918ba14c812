/*
 * Runs the sub-steps in tutorialTypes one after another, beginning when the goal cards are there.
 * A card step ends with a tap on the dimmed panel; the others end when the hole accepts an object.
 * Either way StartNextTutorial moves the index on, and past the last step it asks the manager for
 * the next tutorial. Completion or disabling hides the guides.
 */
#include "boosters/tutorials/first_play/collect_tutorial.h"

#include "boosters/tutorials/first_play/new_tutorial_goal_cards.h"
#include "boosters/tutorials/first_play/new_tutorial_hexagon_manager.h"
#include "boosters/tutorials/first_play/new_tutorial_manager.h"
#include "boosters/tutorials/first_play/new_tutorial_picking.h"
#include "core/common/collections.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

using enum CollectTutorialType;

void CollectTutorial::Awake() {
    NewTutorialGoalCards::OnCardsGenerated.Subscribe(*this, &CollectTutorial::OnCardsGenerated);
    NewTutorialHexagonManager::OnObjectAccepted.Subscribe(*this, &CollectTutorial::OnObjectAccepted);
    NewTutorialManager::OnCompleted.Subscribe(*this, &CollectTutorial::HideGuides);
}

void CollectTutorial::Start() {
    AnalyticsManager::GameTutorialBegin();
    _tutorialObjects = NewTutorialCollectableObject::Targets();
}

void CollectTutorial::HideGuides() {
    // Runs on completion and on disabling, when a guide may be unset or already destroyed, so each
    // is tested.
    if (_currentHand) _currentHand->object.SetActive(false);
    if (cardTutorialEnvironment) cardTutorialEnvironment->SetActive(false);
    if (tutorialPanel) tutorialPanel->object.SetActive(false);
}

CollectTutorialType CollectTutorial::CurrentTutorialType() const {
    // The index is -1 before the cards come and equals the number of types after the last step;
    // both give None.
    return HasIndex(tutorialTypes, _tutorialIndex) ? tutorialTypes[_tutorialIndex] : None;
}

Object* CollectTutorial::NextTarget() const {
    return _tutorialObjects.empty() ? nullptr : _tutorialObjects.front().Get();
}

void CollectTutorial::OnCardsGenerated() {
    _tutorialIndex = 0;
    StartTutorial(CurrentTutorialType());
}

void CollectTutorial::StartTutorial(CollectTutorialType type) {
    if (NewTutorialManager::Instance()->IsCompleted()) return;
    if (type == Card) GetCardTutorial();
    if (type == Drag) GetDragTutorial();
    OnSubStepStarted(type);
}

void CollectTutorial::StartNextTutorial() {
    if (HasIndex(tutorialTypes, ++_tutorialIndex)) return StartTutorial(CurrentTutorialType());
    NewTutorialManager::Instance()->UpdateNewTutorialState(NewTutorialState::NextTutorial);
}

void CollectTutorial::GetCardTutorial() {
    NewTutorialManager::State = NewTutorialState::Tutorial;
    const Ref<Object> cardParent = card->Parent();
    tutorialPanel->object.SetActive(true);
    // On the panel the card is clear of the dim. The handler below keeps its old parent, for
    // ExitCardTutorial to put it back.
    card->SetParent(tutorialPanel->object);
    cardTutorialEnvironment->SetActive(true);
    tutorialPanel->onClick.Subscribe(*this, [this, cardParent] { ExitCardTutorial(*cardParent); });
}

void CollectTutorial::ExitCardTutorial(Object& cardParent) {
    card->SetParent(cardParent);
    cardTutorialEnvironment->SetActive(false);
    tutorialPanel->object.SetActive(false);
    tutorialPanel->onClick.Clear();
    NewTutorialManager::Instance()->UpdateNewTutorialState(NewTutorialState::Run);
    StartNextTutorial();
}

void CollectTutorial::GetDragTutorial() {
    Object* target = NextTarget();
    if (!target || dragHands.empty()) return;
    target->Get<NewTutorialCollectableObject>()->assignedTutorialType = Drag;
    _currentHand = dragHands.front();
    _currentHand->object.SetParent(*target);
    _currentHand->object.SetLocalPosition(objectHandOffset);
    _currentHand->object.SetActive(true);
    _currentHand->StartAnimation();
}

void CollectTutorial::OnObjectAccepted(Ref<Object> accepted) {
    // Emptied before the object is destroyed, so that UpdateHandState and HideGuides find no hand
    // until the next drag sets one.
    if (_currentHand) Destroy(std::exchange(_currentHand, nullptr)->object);
    // Must precede StartNextTutorial: the type is still that of the finished step, and the next
    // drag takes the new front hand.
    if (CurrentTutorialType() == Drag && !dragHands.empty()) dragHands.erase(dragHands.begin());
    // Removes it wherever it stands: if the second target goes in first, the first stays in front
    // and is pointed at next.
    std::erase(_tutorialObjects, accepted);
    StartNextTutorial();
}

void CollectTutorial::UpdateHandState(bool isDragging) {
    if (CurrentTutorialType() == Drag && _currentHand) _currentHand->ListenMovementManager(isDragging);
    if (CurrentTutorialType() == Tap) TapHand::Instance()->ListenMovementManager(isDragging);
}

}  // namespace Systems
