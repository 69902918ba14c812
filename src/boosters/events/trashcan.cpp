/*
 * Times a trash can's throws and animates its lid. Throwing waits a random while, then starts a
 * lid tween at a fixed interval; when the lid is up, OpenedLid generates the pieces, waits and
 * closes it again. Leaving the Run state stops the timer, and returning to it starts over with a
 * new first wait.
 */
#include "boosters/events/trashcan.h"

#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "level/state/game_manager.h"

namespace Systems {

void Trash::JumpToTarget(Vec3 target) {
    const Vec3 away = Direction(target, object.Position());
    if (auto* body = object.Get<Rigidbody>()) body->AddForce(_jumpPower * (away + kUp));
}

void Trashcan::Awake() {
    StartThrowing();
    BaseInGameEventObject::Awake();
}

void Trashcan::OnEnable() {
    GameManager::OnGameStateChanged.Subscribe(*this, &Trashcan::OnGameStateChanged);
}

void Trashcan::OnDisable() {
    GameManager::OnGameStateChanged.Unsubscribe(*this);
    BaseInGameEventObject::OnDisable();
}

void Trashcan::OnGameStateChanged(GameState state) {
    state == GameState::Run ? StartThrowing() : StopThrowing();
}

void Trashcan::StartThrowing() {
    // The old timer is stopped first, so that repeated calls leave one running.
    _throwing.Stop();
    _throwing = Throwing();
}

Routine Trashcan::Throwing() {
    co_await Seconds(Random.Range(kFirstWaitMin, kFirstWaitMax));
    for (;;) {
        TrashThrowing();
        co_await Seconds(Duration);
    }
}

void Trashcan::TrashThrowing() {
    Tweens::LocalRotate(_top, Vec3(_topAngle, 0, 0), _topDuration).OwnedBy(*this).OnComplete([this] {
        OpenedLid();
    });
}

// The lid cycle goes on through a pause, and ends quietly once the can is gone.
Task<> Trashcan::OpenedLid() {
    PlayEventSound(_topOpenClip, 0.02f);
    // Bounds of 1 and 3 give 1 or 2 pieces, as the upper one is not drawn.
    const int count = Random.Range(MinThrownTrashCount, MaxThrownTrashCount);
    for (int piece = 0; piece < count; ++piece) ThrowRandomTrash();
    // At 0.35 the lid takes 350 ms to rise, stays up for as long and takes the same to fall, about
    // a second in all, well inside the layout's interval of 10.
    co_await Delay(static_cast<int>(_topDuration * 1000));
    if (_top) Tweens::LocalRotate(_top, Vec3(0), _topDuration);
}

Task<> Trashcan::ThrowRandomTrash() {
    if (!IsStillInPlay(object)) co_return;
    if (Trash* trash = GetRandomTrash()) trash->JumpToTarget(GetRandomTarget());
}

Trash* Trashcan::GetRandomTrash() {
    if (trashNames.empty()) return nullptr;
    // The pieces join the heap as kInvalid, not as kEventObject like popcorn.
    Object& piece = LevelManager::Instance()->GenerateObject({Random.Pick(trashNames), 1, Role::kInvalid},
                                                             _exitPoint->Position());
    return piece.Get<Trash>();
}

Vec3 Trashcan::GetRandomTarget() const {
    return RandomPointAround(_exitPoint->Position(), Radius);
}

void Trashcan::Collect() {
    StopAllRoutines();
    PlayCollectSound();
    // The lid's tween runs apart from the routines stopped above, so it has to be ended
    // separately.
    Tweens::Kill(*_top);
    if (Body) Body->isKinematic = true;
    Use();
}

}  // namespace Systems
