/*
 * Runs the popcorn box's timer and the short life of its pieces. While the game is in its Run
 * state, Popping waits and starts a Pop, which shakes the box and, after a delay, generates pieces
 * and flings them towards random spawn positions. Boxes share one slot counter, which decides
 * where a box stands or whether it is hidden.
 */
#include "boosters/events/popcorn.h"

#include "engine/base/random.h"
#include "level/state/game_manager.h"

namespace Systems {

void PopcornBox::Awake() {
    BaseInGameEventObject::Awake();
    if (Body) Body->isKinematic = true;
}

void PopcornBox::OnEnable() {
    GameManager::OnGameStateChanged.Subscribe(*this, &PopcornBox::OnGameStateChanged);
}

void PopcornBox::Start() {
    BaseInGameEventObject::Start();
    // The change to Run may have come before this box subscribed, so the state is checked here
    // too.
    if (GameManager::state == GameState::Run) Popping();
    // With two places, boxes take slots 0 and 1; a third draws 2 and is hidden, and its OnDisable
    // brings the counter back to 2.
    const int slot = _objIndicator++;
    if (slot < std::ssize(_staticPositions) && slot < std::ssize(_staticRototations)) {
        object.SetLocalPosition(_staticPositions[slot]);
        object.SetLocalRotation(Euler(_staticRototations[slot]));
    } else {
        object.SetActive(false);
    }
}

void PopcornBox::OnDisable() {
    _objIndicator = std::max(0, _objIndicator - 1);
    GameManager::OnGameStateChanged.Unsubscribe(*this);
    BaseInGameEventObject::OnDisable();
}

void PopcornBox::OnGameStateChanged(GameState state) {
    if (!object.IsActive()) return;
    // Stopping first keeps a second Run from leaving two timers going.
    StopAllRoutines();
    if (state == GameState::Run) Popping();
}

Routine PopcornBox::Popping() {
    for (;;) {
        co_await Seconds(_popDuration);
        _popTask = Pop();
    }
}

Task<> PopcornBox::Pop() {
    Play(object);
    co_await Delay(kPopDelayMs);
    // The box may have been hidden, or the level left, meanwhile.
    if (!IsStillInPlay(object)) co_return;
    const int count = Random.Range(_minPopCount, _maxPopCount);
    for (int piece = 0; piece < count; ++piece) {
        const std::string name = GetRandomPopName();
        if (name.empty()) co_return;
        Object& corn =
            LevelManager::Instance()->GenerateObject({name, 1, Role::kEventObject}, _exitPoint->Position());
        Vec3 target = GetRandomTarget();
        target.y = _exitPoint->Position().y;
        // This points from the target back to the box, hence the minus below. With the heights
        // made equal it is level, so the push goes up at 45 degrees, or straight up if the two
        // points meet.
        const Vec3 away = Direction(target, _exitPoint->Position());
        if (auto* body = corn.Get<Rigidbody>())
            body->AddForce(_forcePower * (kUp - away), ForceMode::Impulse);
    }
}

Vec3 PopcornBox::GetRandomTarget() const {
    return LevelManager::Instance()->GetRandomSpawnPosition();
}

std::string PopcornBox::GetRandomPopName() const {
    return _cornNames.empty() ? "" : Random.Pick(_cornNames);
}

void Popcorn::OnEnable() {
    LeaveTheBox();
}

// A new piece passes through the others until it is out of the box.
Task<> Popcorn::LeaveTheBox() {
    auto* collider = object.Get<Collider>();
    if (!collider) co_return;
    collider->isTrigger = true;
    co_await Delay(kPassThroughMs);
    collider->isTrigger = false;
}

void Popcorn::Collect() {
    if (Body) Body->isKinematic = true;
    PlayCollectSound();
    Use();
}

}  // namespace Systems
