// The guided sequence of the first-play tutorial: read a goal card, drag toys into the hole, tap toys.
#pragma once

#include "boosters/tutorials/first_play/tutorial_hands.h"
#include "engine/ui/button.h"

namespace Systems {

enum class CollectTutorialType { Card, Drag, Tap, None };

class CollectTutorial : public MonoSingleton<CollectTutorial> {
public:
    Event<CollectTutorialType> OnSubStepStarted;

    Ref<Button> tutorialPanel;  // Dims the screen.
    Ref<Object> card;           // Lifted above it.
    Ref<Object> cardTutorialEnvironment;
    std::vector<CollectTutorialType> tutorialTypes;
    Vec3 objectHandOffset{0};
    std::vector<Ref<DragHand>> dragHands;  // One for each drag, used from the front.

    CollectTutorialType CurrentTutorialType() const;
    int SubStep() const { return _tutorialIndex; }
    Object* NextTarget() const;  // Null when all are collected.

    // The toy that the hand points at was picked up, or let go.
    void UpdateHandState(bool isDragging);

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override { HideGuides(); }

    void HideGuides();
    void StartTutorial(CollectTutorialType type);
    void StartNextTutorial();
    void GetCardTutorial();
    void ExitCardTutorial(Object& cardParent);
    void GetDragTutorial();
    void OnCardsGenerated();
    void OnObjectAccepted(Ref<Object> accepted);

    Ref<DragHand> _currentHand;
    std::vector<Ref<Object>> _tutorialObjects;  // The targets still to collect.
    int _tutorialIndex = -1;                    // Until the cards are there.
};

}  // namespace Systems
