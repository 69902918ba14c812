/*
 * Moves objects by per-frame updates, a coroutine or tweens, depending on the component.
 */
#include "meta/animation/motions.h"

#include "engine/async/time.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace Systems {

// The turn is applied per frame, not per second, so its speed follows the frame rate.
void ObjectRotator::Update() {
    if (isRotate) object.SetLocalRotation(object.LocalRotation() * Quat(glm::radians(rotateValue)));
}

Routine FlowingLoadingText::Flow() {
    constexpr size_t kMostDots = 3;
    // The remainder by 4 makes the dots run 0, 1, 2, 3 and then 0 again.
    for (size_t dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
        object.Get<Text>()->SetText("Loading" + std::string(dots, '.'));
        co_await Seconds(_flowDuration);
    }
}

void AnimateLevelEndObject::OnEnable() {
    // Must be read before Start sets the scale to 0, which works because OnEnable comes first.
    _targetScale = object.LocalScale();
    _isArmed = true;
}

void AnimateLevelEndObject::Update() {
    constexpr float kNearEnough = 0.00001f;
    if (!_isArmed) return;
    // Mixes from the present scale, not from 0, so the growth compounds: at half of lerpDuration
    // one frame closes half of the remaining gap. At the full duration the share is 1 and the
    // target is met exactly.
    object.SetLocalScale(
        glm::mix(object.LocalScale(), _targetScale, std::min(_elapsed / lerpDuration, 1.0f)));
    _elapsed += Time::DeltaTime();
    _isArmed = glm::distance(object.LocalScale(), _targetScale) >= kNearEnough;
}

void Scrollbackground::Update() {
    constexpr Vec3 kTravel{-100, -100, 0};
    constexpr float kStepPerFrame = 0.001f;
    if (_elapsed >= lerpDuration) _elapsed = 0;
    mosaique->SetLocalPosition(_start + kTravel * (_elapsed / lerpDuration));
    // Counts frames, not time: a lerpDuration of 3 takes about 3000 frames per pass.
    _elapsed += kStepPerFrame;
}

void ShakeWhenEnabled::OnEnable() {
    Tweens::ShakeRotation(object, _strength, _duration).Easing(Ease::OutQuad);
}

void IllustrationBgAnimation::Awake() {
    if (playOnAwake) Animate();
}

void IllustrationBgAnimation::Animate() {
    const auto cross = [this](float share) {
        obj->SetPosition(glm::mix(startPoint->Position(), endPoint->Position(), share));
    };
    const auto setOff = [this] {
        if (illustrationAudioSource) illustrationAudioSource->Play();
    };
    const auto arrive = [this] {
        if (illustrationAudioSource) illustrationAudioSource->Stop();
    };
    // Ends a running crossing and puts the object back at the start, so two sequences never move
    // it together.
    Kill();
    // The wait is inside the loop: with an animationTime of 1 and a delay of 4, a looping object
    // sets off every 5 seconds.
    _sequence = Tweens::Sequence(*this)
                    .Call(setOff)
                    .Append(Tweens::Value(*this, 0, 1, animationTime, cross).Easing(Ease::Linear))
                    .Call(arrive)
                    .Wait(delay)
                    .Loops(isLooping ? kForever : 1);
}

void IllustrationBgAnimation::Kill() {
    _sequence.Kill();
    obj->SetPosition(startPoint->Position());
}

}  // namespace Systems
