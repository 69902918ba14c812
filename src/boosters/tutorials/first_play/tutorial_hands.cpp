/*
 * Plays the looping hints for a drag and a tap. The base class owns the running routine and an
 * idle clock: taking hold of the toy stops the hand, letting go starts the clock, and Update
 * brings the hand back when the clock runs out. The derived hands supply Animate, a loop without
 * an end of its own that lasts until StopAnimation. Awake has to store the resting scale and
 * position before the first stop, which restores them.
 */
#include "boosters/tutorials/first_play/tutorial_hands.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.5f;
constexpr float kTapSeconds = 0.2f;

}  // namespace

void TutorialHand::Awake() {
    handScale = object.LocalScale();
    handPosition = object.LocalPosition();
}

void TutorialHand::StartAnimation() {
    // Prevents two loops on one hand, and switches the idle clock off so that it does not restart
    // a hand already moving.
    StopAnimation();
    spriteRenderer->SetEnabled(true);
    _myAnimation = Animate();
}

void TutorialHand::StopAnimation() {
    detectAFK = false;
    spriteRenderer->SetEnabled(false);
    _myAnimation.Stop();
    // A tween the routine was waiting for could run on and change the scale again, so it is killed
    // before the scale is restored.
    Tweens::Kill(object);
    object.SetLocalScale(handScale);
}

void TutorialHand::ListenMovementManager(bool isDragging) {
    if (isDragging) return StopAnimation();
    // Each release starts from zero, so short pauses between holds do not add up.
    duration_AFK = 0;
    detectAFK = true;
}

void TutorialHand::Update() {
    if (!detectAFK) return;
    // The clock must pass the duration, not just reach it. With a duration of 1 and frames of 0.25
    // seconds it reads 1.0 after four frames and 1.25 after five, and the hand starts in the
    // sixth.
    if (duration_AFK > activationDuration) {
        StartAnimation();
        duration_AFK = 0;
    } else {
        duration_AFK += Time::DeltaTime();
    }
}

// However the toy under it has rolled.
void TutorialHand::LateUpdate() {
    object.SetRotation(kLookingDown);
}

void DragHand::StopAnimation() {
    TutorialHand::StopAnimation();
    dragParticle->SetActive(false);
    // A stop can catch the hand halfway to the hole, so it is put back on its toy.
    object.SetLocalPosition(handPosition);
}

Routine DragHand::Animate() {
    for (;;) {
        co_await GoToHexagon();
        co_await GoToObject();
    }
}

Routine DragHand::GoToHexagon() {
    dragParticle->SetActive(true);
    co_await Tweens::Scale(object, handScale * kPressedScale, kPressSeconds);
    co_await Tweens::Move(object, hexagonTarget->Position(), goHexagonDuration).Easing(Ease::Linear);
    co_await Tweens::Scale(object, handScale, kPressSeconds);
}

// The way out aims at the hole's world position, but the way back uses the hand's local place,
// which leads to the toy even if that has moved meanwhile.
Routine DragHand::GoToObject() {
    dragParticle->SetActive(false);
    co_await Tweens::LocalMove(object, handPosition, goObjectDuration);
}

Routine TapHand::Animate() {
    for (;;) {
        co_await TapObject();
        // Delay counts in milliseconds here: a wait of 1.5 seconds becomes 1500.
        co_await Delay(static_cast<int>(waitDuration * 1000));
    }
}

Routine TapHand::TapObject() {
    // With a punchPower of 0.2 the hand swells to 1.2 times its resting scale; with 0 it does not
    // swell.
    co_await Tweens::Scale(object, handScale * (1 + punchPower), kTapSeconds);
    tapParticle->SetActive(true);
    co_await Tweens::Scale(object, handScale, kTapSeconds);
}

}  // namespace Systems
