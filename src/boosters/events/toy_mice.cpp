/*
 * Drives toy mice about the heap and lets them multiply. A mouse counts its driving time and
 * raises DivisionRequested; the manager answers by calling DivideMice while there is room, and
 * later wakes an idle mouse. Mice register in Awake and leave the manager's list when disabled, at
 * which point HandOver makes sure that activity does not die out while idle mice remain.
 */
#include "boosters/events/toy_mice.h"

#include "engine/tween/tweens.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

bool IsRunning() {
    return GameManager::state == GameState::Run;
}

}  // namespace

void ToyMice::Awake() {
    _collectableObject = object.Get<CollectableObject>();
    _agent = object.Get<NavAgent>();
    GameManager::OnGameStateChanged.Subscribe(*this, &ToyMice::OnGameStateChanged);
    _collectableObject->UserPicked.Subscribe(*this, &ToyMice::OnPicked);
    _collectableObject->UserDrop.Subscribe(*this, &ToyMice::OnDropped);
    BaseInGameEventObject::Awake();
    FindOrMakeManager<ToyMiceManager>("ToyMiceManager").AddToyMice(*this);
    _passingTime = 0;
}

void ToyMice::Start() {
    BaseInGameEventObject::Start();
    // Awake may already have set it driving, as the manager wakes the first mouse it is given.
    if (IsTutorialSelectionObject) Stop();
}

void ToyMice::OnDisable() {
    LocalDisabled(this);
    BaseInGameEventObject::OnDisable();
}

void ToyMice::OnDestroy() {
    GameManager::OnGameStateChanged.Unsubscribe(*this);
    BaseInGameEventObject::OnDestroy();
}

void ToyMice::Wake() {
    IsActivated = true;
    Move();
}

void ToyMice::Move() {
    // Woken outside Run, a mouse is merely marked as activated; OnGameStateChanged calls this
    // again once the game runs.
    if (!IsRunning() || !IsActivated || IsTutorialSelectionObject) return;
    StopAllRoutines();
    Driving();
}

void ToyMice::Stop() {
    if (Body) Body->velocity = Body->angularVelocity = Vec3(0);
    if (_agent) _agent->isStopped = true;
    StopAllRoutines();
}

Routine ToyMice::Driving() {
    _agent->isStopped = false;
    co_await Seconds(kLeg);
    // The spin loops forever, so it is started once, not again at each restart of this routine.
    if (!_isMoved) {
        Tweens::Spin(_wheelTransform, {0, 180, 0}, kWheelTurnSpeed)
            .SpeedBased()
            .Easing(Ease::Linear)
            .Loops(kForever, Loop::Incremental);
        _isMoved = true;
    }
    for (;;) {
        // Time is added a leg at a time: after the opening 2 seconds, passes at 2, 4, 6 and 8
        // seconds bring it to 8, and the pass at 10 asks to divide. Being a member, the count
        // survives a pause or a pick-up.
        if (_passingTime >= DIVISION_FREQUENTLY_TIME) {
            Divide();
            _passingTime = 0;
        }
        _passingTime += kLeg;
        _agent->SetDestination(GetRandomTargetPos());
        co_await Seconds(kLeg);
    }
}

void ToyMice::OnPicked() {
    StopAllRoutines();
    // Switched off while the mouse is held, so that the agent does not steer it against the
    // player's hand.
    if (_agent) _agent->SetEnabled(false);
}

void ToyMice::OnDropped() {
    // Once the player has handled it, the tutorial no longer holds it, and without this Move would
    // return at once.
    IsTutorialSelectionObject = false;
    if (_agent) _agent->SetEnabled(true);
    Move();
}

void ToyMice::OnGameStateChanged(GameState state) {
    StopAllRoutines();
    if (_agent) _agent->isStopped = true;
    if (state == GameState::Run && IsActivated) Move();
}

Task<> ToyMice::DivideMice() {
    Stop();
    Play(object);
    co_await Delay(kDivisionMs);
    // Taken or blown up meanwhile, it makes no copy; neither does a level that has been left.
    if (!IsStillInPlay(object)) co_return;
    Object& copy =
        LevelManager::Instance()->GenerateObject({"toymice", 1, Role::kEventObject}, object.Position());
    // The copy registered as idle, since the list was not empty, so it is woken here and drives
    // alongside its parent.
    if (auto* born = copy.Get<ToyMice>()) born->Wake();
    Move();
}

Vec3 ToyMice::GetRandomTargetPos() const {
    const auto level = LevelManager::Instance();
    return level ? level->GetRandomSpawnPosition() : Vec3(0);
}

void ToyMice::Collect() {
    if (Body) Body->isKinematic = true;
    PlayCollectSound();
    PlayEventSound(_collectClip, 0.1f);
    Use();
}

void ToyMiceManager::AddToyMice(ToyMice& mouse) {
    if (_toyMices.empty()) mouse.Wake();
    _toyMices.push_back(&mouse);
    mouse.LocalDisabled.Subscribe(*this, &ToyMiceManager::OnMiceDisabled);
    mouse.DivisionRequested.Subscribe(*this, &ToyMiceManager::OnMiceDivisionRequested);
}

ToyMice* ToyMiceManager::GetRandomlyNonActivatedMice() const {
    return RandomIdle(_toyMices);
}

Task<> ToyMiceManager::OnMiceDivisionRequested(Ref<ToyMice> mouse) {
    // At 24 mice a division is still granted; at 25 the request is passed over and the mouse
    // drives on.
    if (mouse && Count() < TOY_MICE_MAX_COUNT) mouse->DivideMice();
    if (!GetRandomlyNonActivatedMice()) co_return;
    co_await Delay(FREQUENTLY_TIME);
    // Drawn afresh, because the idle mouse found before the wait may be gone or awake by now.
    if (ToyMice* idle = GetRandomlyNonActivatedMice()) idle->Wake();
}

void ToyMiceManager::OnMiceDisabled(Ref<ToyMice> mouse) {
    // Removed before HandOver, which could otherwise count the leaving mouse as active or pick it
    // to wake.
    std::erase(_toyMices, mouse);
    if (mouse) {
        mouse->LocalDisabled.Unsubscribe(*this);
        mouse->DivisionRequested.Unsubscribe(*this);
    }
    HandOver(_toyMices);
}

}  // namespace Systems
