/*
 * Carries an item from the finger's pick to its drop and decides whether it goes to the hole. The
 * layer records the stage: free, picked, dragged once the tap threshold has passed, then dropped.
 * On the drop a tap is tested first, then a flick, and either one leads to SendToHex. While
 * enabled, the item is listed in CollectableObjects.
 */
#include "level/objects/collectable_object.h"

#include "level/ending/level_end_handler.h"
#include "level/hole/hexagon_manager.h"
#include "level/input/movement_manager.h"
#include "level/spawner/level_manager.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

constexpr float kFastestTap = 1;

}  // namespace

void CollectableObject::Awake() {
    PickableObject::Awake();
    LevelManager::OnObjectsGenerateCompleted.Subscribe(*this, &CollectableObject::ResetVelocity);
    LevelWinHandler::OnObjectsDisappeared.Subscribe(*this, [this] { object.SetActive(false); });
}

void CollectableObject::OnEnable() {
    CollectableObjects.push_back(this);
    SetLayer(ObjectLayer::kFree);
}

void CollectableObject::Start() {
    PickableObject::Start();
    // Kept because BecomeDragged sets the drag to zero and OnUserDrop has to restore it.
    defaultDrag = rb->drag;
}

void CollectableObject::OnDisable() {
    std::erase(CollectableObjects, this);
}

void CollectableObject::OnDestroy() {
    Destroyed();
}

void CollectableObject::OnUserPicked() {
    UserPicked();
    ShowHeld(true);
    SetLayer(ObjectLayer::kPicked);
    // Whether this is a tap is told from the item's speed, which must be the finger's doing alone.
    ResetVelocity();
    // The task is kept so that OnUserDrop can stop it; otherwise a quick tap would turn into a
    // drag after the release.
    _becomingDragged = BecomeDragged();
}

Task<> CollectableObject::BecomeDragged() {
    co_await Delay(CollectableObjectPreferences::Instance()->tapThreshold);
    // The layer may have changed during the wait, and then the item must not be marked as dragged.
    if (!CheckLayer(ObjectLayer::kPicked)) co_return;
    SetLayer(ObjectLayer::kDragged);
    rb->drag = 0;
}

void CollectableObject::OnUserDrop() {
    _becomingDragged.Stop();
    MovementManager::Instance()->selectedCO = nullptr;
    rb->drag = defaultDrag;
    rb->velocity.y =
        std::min(rb->velocity.y, 0.0f);  // Or one let go while still being lifted would shoot up.
    ShowHeld(false);
    if (IsTap(kFastestTap)) {
        CollectableObjectManager::IncrementTapCount();
        SendToHex();
    } else if (!DetectFlick()) {
        // Neither a tap nor a flick: the item stays in the play, on the dropped layer, which
        // MovementManager::Release checks to avoid a second drop.
        UserDrop();
        SetLayer(ObjectLayer::kDropped);
        Flicked();
    }
}

// True means that the gesture was a flick, even if SendToHex then turns the item away.
bool CollectableObject::DetectFlick() {
    if (!IsFlick(MovementManager::Instance()->flickThreshold)) return false;
    CollectableObjectManager::IncrementFlickCount();
    SendToHex();
    return true;
}

void CollectableObject::SendToHex() {
    // An item that is already detected is not handed to the hole twice.
    if (isDetected) return;
    if (GameManager::state != GameState::Run) {
        // The level stopped running while the item was held, so it is dropped instead of being
        // left on a held layer.
        if (CheckLayer(ObjectLayer::kPicked) || CheckLayer(ObjectLayer::kDragged))
            SetLayer(ObjectLayer::kDropped);
        return;
    }
    LeaveForHole();
    HexagonManager::Instance()->DetectObject(object);
}

}  // namespace Systems
