#include "boosters/events/virus.h"

#include "engine/base/random.h"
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

void Virus::DivideActionStart() {
    StopAllRoutines();
    if (GameManager::state == GameState::Run) Dividing();
}

Routine Virus::Dividing() {
    for (;;) {
        co_await Seconds(DIVISION_FREQUENTLY_TIME);
        DivisionRequested(this);
    }
}

void Virus::OnGameStateChanged(GameState state) {
    if (state == GameState::Run && IsActivated) return DivideActionStart();
    StopAllRoutines();
}

Task<> Virus::Divide() {
    Play(object);
    const Vec3 place = object.Position();
    co_await Delay(kDivisionMs);
    if (!IsStillInPlay(object)) co_return;
    Object& copy = LevelManager::Instance()->GenerateObject({"virus", 1, Role::kEventObject}, place);
    if (auto* born = copy.Get<Virus>()) {
        born->IsActivated = true;
        born->DivideActionStart();
    }
}

void Virus::Collect() {
    if (Body) Body->isKinematic = true;
    PlayCollectSound();
    PlayEventSound(_collectClip, 0.1f);
    Use();
}

void VirusManager::AddVirus(Virus& virus) {
    if (std::ranges::any_of(_viruses, [&](const Ref<Virus>& known) { return known.Get() == &virus; })) return;
    if (_viruses.empty()) Wake(virus);
    _viruses.push_back(&virus);
    virus.LocalDisabled.Subscribe(*this, &VirusManager::OnVirusDisabled);
    virus.DivisionRequested.Subscribe(*this, &VirusManager::OnDivisionRequested);
}

Virus* VirusManager::GetRandomlyNonActivatedVirus() const {
    std::vector<Virus*> idle;
    for (const Ref<Virus>& virus : _viruses) {
        if (virus && !virus->IsActivated) idle.push_back(virus);
    }
    return idle.empty() ? nullptr : Random.Pick(idle);
}

void VirusManager::Wake(Virus& virus) {
    virus.IsActivated = true;
    virus.DivideActionStart();
}

Task<> VirusManager::OnDivisionRequested(Ref<Virus> virus) {
    if (Count() >= MAX_VIRUS_COUNT || !virus) co_return;
    virus->Divide();
    if (!GetRandomlyNonActivatedVirus()) co_return;
    co_await Delay(FREQUENTLY_TIME);
    if (Virus* idle = GetRandomlyNonActivatedVirus()) Wake(*idle);
}

void VirusManager::OnVirusDisabled(Ref<Virus> virus) {
    std::erase(_viruses, virus);
    std::erase_if(_viruses, [](const Ref<Virus>& member) { return !member; });
    const bool anyActive =
        std::ranges::any_of(_viruses, [](const Ref<Virus>& member) { return member->IsActivated; });
    if (anyActive) return;
    if (Virus* idle = GetRandomlyNonActivatedVirus()) Wake(*idle);
}

}  // namespace Systems
