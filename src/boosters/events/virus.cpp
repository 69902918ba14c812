/*
 * Lets viruses divide on a timer, with a shared manager deciding whether a division may happen. An
 * active virus waits in Dividing and raises DivisionRequested; the manager checks the count, calls
 * Divide and later wakes an idle virus. A copy registers itself with the manager in its own Awake.
 * Disabling a virus takes it off the list through LocalDisabled.
 */
#include "boosters/events/virus.h"

#include "level/state/game_manager.h"

namespace Systems {

void Virus::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, &Virus::OnGameStateChanged);
    BaseInGameEventObject::Awake();
    FindOrMakeManager<VirusManager>("VirusManager").AddVirus(*this);
}

void Virus::OnDisable() {
    LocalDisabled(this);
    BaseInGameEventObject::OnDisable();
}

void Virus::OnDestroy() {
    GameManager::OnGameStateChanged.Unsubscribe(*this);
    BaseInGameEventObject::OnDestroy();
}

void Virus::Wake() {
    IsActivated = true;
    DivideActionStart();
}

void Virus::DivideActionStart() {
    // Stopping first keeps a repeated Wake from running two timers at once. A Wake 3 s into a wait
    // starts it over, so the request comes at 11 s instead of 8.
    StopAllRoutines();
    if (GameManager::state == GameState::Run) Dividing();
}

Routine Virus::Dividing() {
    for (;;) {
        co_await Seconds(DIVISION_FREQUENTLY_TIME);
        DivisionRequested(this);
    }
}

// Time already waited is lost when play stops: a virus halted after 5 s waits the full 8 s once
// the level runs again.
void Virus::OnGameStateChanged(GameState state) {
    if (state == GameState::Run && IsActivated) return DivideActionStart();
    StopAllRoutines();
}

Task<> Virus::Divide() {
    Play(object);
    const Vec3 place = object.Position();
    co_await Delay(kDivisionMs);
    // The virus may have been collected or destroyed during the half second, and then no copy is
    // made.
    if (!IsStillInPlay(object)) co_return;
    Object& copy = LevelManager::Instance()->GenerateObject({"virus", 1, Role::kEventObject}, place);
    if (auto* born = copy.Get<Virus>()) born->Wake();
}

void Virus::Collect() {
    if (Body) Body->isKinematic = true;
    PlayCollectSound();
    PlayEventSound(_collectClip, 0.1f);
    Use();
}

void VirusManager::AddVirus(Virus& virus) {
    // A second entry would also subscribe the handlers twice, so one request would be answered two
    // times.
    if (std::ranges::any_of(_viruses, [&](const Ref<Virus>& known) { return known.Get() == &virus; })) return;
    // This test has to come before the push, since it is how the first virus becomes active.
    if (_viruses.empty()) virus.Wake();
    _viruses.push_back(&virus);
    virus.LocalDisabled.Subscribe(*this, &VirusManager::OnVirusDisabled);
    virus.DivisionRequested.Subscribe(*this, &VirusManager::OnDivisionRequested);
}

Virus* VirusManager::GetRandomlyNonActivatedVirus() const {
    return RandomIdle(_viruses);
}

Task<> VirusManager::OnDivisionRequested(Ref<Virus> virus) {
    // With 79 viruses a division still goes ahead; with 80 the request ends here, and no idle
    // virus is woken either.
    if (Count() >= MAX_VIRUS_COUNT || !virus) co_return;
    virus->Divide();
    if (!GetRandomlyNonActivatedVirus()) co_return;
    co_await Delay(FREQUENTLY_TIME);
    // Asked again because the list can change during the five seconds.
    if (Virus* idle = GetRandomlyNonActivatedVirus()) idle->Wake();
}

void VirusManager::OnVirusDisabled(Ref<Virus> virus) {
    std::erase(_viruses, virus);
    HandOver(_viruses);
}

}  // namespace Systems
