/*
 * Gives each lesson its spoken line and its marked toy. A sub-step event chooses the line by the
 * sub-step's number and marks the next target, or none in the card lesson; completing the tutorial
 * clears both. The marked toy is kept in _toy, and LateUpdate makes the spotlight and the tap hand
 * follow it.
 */
#include "boosters/tutorials/first_play/tutorial_coach.h"

#include "boosters/tutorials/first_play/new_tutorial_manager.h"
#include "boosters/tutorials/first_play/new_tutorial_picking.h"
#include "core/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "level/objects/collectable_object_bank.h"

namespace Systems {

void TutorialCoach::Awake() {
    CollectTutorial::Instance()->OnSubStepStarted.Subscribe(*this, &TutorialCoach::OnSubStepStarted);
    NewTutorialManager::OnCompleted.Subscribe(*this, [this] {
        Say("");
        PointOut(nullptr, CollectTutorialType::None);
    });
}

void TutorialCoach::OnSubStepStarted(CollectTutorialType type) {
    const auto tutorial = CollectTutorial::Instance();
    // at() throws for a sub-step without an entry, so a silent one needs an empty line in the
    // list.
    Say(lines.at(tutorial->SubStep()));
    PointOut(type == CollectTutorialType::Card ? nullptr : tutorial->NextTarget(), type);
}

void TutorialCoach::Say(const std::string& line) {
    bubble->SetActive(!line.empty());
    if (line.empty()) return;
    words->SetText(line);
    SoundManager::PlaySound("popup", 0.3f);
    // From() grows the bubble to the scale it has now. If the last line's tween were cut off at
    // 0.6, the bubble would end at 0.6, so that tween is finished first.
    Tweens::Complete(*bubble);
    Tweens::Scale(bubble, 0.3f, 0.35f).From().Easing(Ease::OutBack);
}

void TutorialCoach::PointOut(Object* toy, CollectTutorialType type) {
    _toy = toy;
    // Ends the tap hand of the lesson before; only a Tap lesson starts it again.
    tapHand->StopAnimation();
    if (!toy) return;
    // Links the toy to the lesson: its picks and drops reach the hand only while this type is the
    // current one.
    toy->Get<NewTutorialCollectableObject>()->assignedTutorialType = type;
    if (type == CollectTutorialType::Tap) tapHand->StartAnimation();
    // The hand carries a ghost of the toy to the hole.
    if (const auto* hand = toy->GetInChildren<DragHand>()) {
        hand->dragParticle->Get<SpriteRenderer>()->sprite = Sprite(ToyAddress(toy->name));
    }
}

void TutorialCoach::LateUpdate() {
    spotlight->SetActive(_toy && !_toy->Get<PickableObject>()->isDetected);
    if (!_toy) return;
    // Drops the height, so a toy at (2, 3, 1) is lit on the floor at (2, 0, 1).
    spotlight->SetPosition(_toy->Position() * Vec3(1, 0, 1));
    tapHand->object.SetPosition(_toy->Position());
}

}  // namespace Systems
