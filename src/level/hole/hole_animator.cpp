/*
 * Each accepted object opens the covers at once, then sinks and shrinks in its own coroutine while
 * Update slides the covers frame by frame. Several can sink together, so _sinkingCount and
 * HexagonManager::detectedObjCount must both be down to zero before the covers are told to close.
 * The closed positions are read in Start, and the covers' movement is measured from them.
 */
#include "level/hole/hole_animator.h"

#include "boosters/tutorials/first_play/new_tutorial_hexagon_manager.h"
#include "core/common/logger.h"
#include "engine/tween/tweens.h"
#include "level/hole/hexagon_manager.h"
#include "level/objects/pickable_object.h"

namespace Systems {
namespace {

constexpr int kDropDelayMs = 50;
constexpr float kDropDepth = 1;
constexpr float kGulp = 0.07f;

}  // namespace

void HoleAnimator::Awake() {
    HexagonManager::OnObjectAccepted.Subscribe(*this, &HoleAnimator::PlayAcceptAnimation);
    NewTutorialHexagonManager::OnObjectAccepted.Subscribe(*this, &HoleAnimator::PlayAcceptAnimation);
}

void HoleAnimator::Start() {
    _rightClosedPos = coverRight->LocalPosition();
    _leftClosedPos = coverLeft->LocalPosition();
}

void HoleAnimator::Update() {
    MoveCoversTowardsTarget(_rightClosedPos +
                            Vec3(_animationState == AnimationState::Open ? coverOffset : 0, 0, 0));
}

void HoleAnimator::MoveCoversTowardsTarget(Vec3 target) {
    const float x = coverRight->LocalPosition().x;
    const float step = coversMoveSpeed * Time::DeltaTime();
    // Moves at most one step a frame and stops exactly on the target: at a speed of 1000 and a
    // frame of 0.016 s, the opening grows from 0 to 16, and the left cover mirrors the right one
    // at -16.
    const Vec3 opening(std::clamp(target.x, x - step, x + step) - _rightClosedPos.x, 0, 0);
    coverRight->SetLocalPosition(_rightClosedPos + opening);
    coverLeft->SetLocalPosition(_leftClosedPos - opening);
}

Task<> HoleAnimator::PlayAcceptAnimation(Ref<Object> obj) {
    // A body still driven by physics would work against the tweens below.
    if (auto* body = obj->Get<Rigidbody>()) body->isKinematic = true;
    if (auto* item = obj->Get<PickableObject>()) item->isScaled = true;
    _animationState = AnimationState::Open;
    ++_sinkingCount;
    Tweens::PunchScale(rim, kGulp, objDropDuration, 6);

    co_await Delay(kDropDelayMs);
    Tweens::MoveY(obj, -kDropDepth, objDropDuration).Easing(Ease::OutSine);
    // The result is not checked: however the tween ends, the count below must come down, or the
    // covers would stay open.
    co_await Tweens::Scale(obj, 0, objDropDuration).Easing(Ease::InSine).Completion().Settled();

    Logger::Log(*this, "Hole animation successfully completed");
    --_sinkingCount;
    OnAnimationDone();
    if (obj) OnObjectDisappeared(obj);
}

void HoleAnimator::OnAnimationDone() {
    if (HexagonManager::detectedObjCount <= 0 && _sinkingCount == 0) _animationState = AnimationState::Closed;
}

}  // namespace Systems
