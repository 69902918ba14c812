/*
 * Moves or scales objects to draw the eye. TutorialArrow hands its motion to an endless tween,
 * while the others work out their state from the clock in each frame.
 */
#include "boosters/tutorials/scripted/tutorial_widgets.h"

#include "engine/tween/tweens.h"

namespace Systems {

float PingPong(double t) {
    // For t = 2.25 the floor takes off 2, and 1 - |0.25 - 1| gives 0.25; for 1.5 it is 0.5.
    return static_cast<float>(1 - std::abs(t - 2 * std::floor(t / 2) - 1));
}

void TutorialArrow::Start() {
    const Vec3 to = isAdditive ? object.LocalPosition() + movePosition : movePosition;
    // The default speed of 2 makes each way half a second. The speed must not be 0.
    Tweens::LocalMove(object, to, 1 / arrowSpeed).Loops(kForever, Loop::Yoyo);
}

void TutorialArrowLerp::Start() {
    _from = getLocalPosition ? pointA->LocalPosition() : pointA->Position();
    _to = getLocalPosition ? pointB->LocalPosition() : pointB->Position();
}

void TutorialArrowLerp::Update() {
    const Vec3 place = Lerp(_from, _to, PingPong(Time::Now() * speed));
    getLocalPosition ? object.SetLocalPosition(place) : object.SetPosition(place);
}

void TutorialArrowLerpToObject::Update() {
    if (checkActive && !checkActive->IsActiveSelf()) return object.SetActive(false);
    const Vec3 place = Lerp(pointA->Position(), pointB->Position(), PingPong(Time::Now() * speed));
    object.SetPosition({place.x, object.Position().y, place.z});
}

void TutorialBreathEffect::Update() {
    // Scales from the size saved in Start, as scaling the current size would compound from frame
    // to frame.
    object.SetLocalScale(_restScale *
                         (1 + breathingScale * static_cast<float>(std::sin(Time::Now() * breathingSpeed))));
}

}  // namespace Systems
