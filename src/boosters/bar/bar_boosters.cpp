/*
 * Carries out a tap on each of the bar's boosters. An Activate passes the gates first, then looks
 * for a target if it needs one, and only then shows its effect and spends one from the stock, so
 * an early return costs nothing. Hint, magnet and time end by calling the base Activate, which
 * raises OnBoosterActivated. The bomb instead hands its toys to a coroutine, which raises that
 * event itself after the last toy has begun to turn.
 */
#include "boosters/bar/bar_boosters.h"

#include "core/common/collections.h"
#include "engine/tween/tweens.h"
#include "level/hole/hexagon_manager.h"
#include "level/hud/level_timer_ui.h"
#include "level/spawner/level_manager.h"

namespace Systems {
namespace {

constexpr float kVanishedScale = 0.001f;

// Holds copies of the Bomb's settings, so the coroutine has no need of the component once it has
// started.
struct BombRun {
    ObjectList toys;
    Template bomb;
    float scaleDuration;
    int delayMs;
};

void TurnIntoBomb(Object& toy, const BombRun& run) {
    toy.Get<CollectableObject>()->isScaled = true;
    toy.Get<Collider>()->SetEnabled(false);
    toy.Get<Rigidbody>()->isKinematic = true;
    // The template is captured by copy because run belongs to the coroutine, which ends right
    // after the last toy is started and so before that toy's tween completes.
    Tweens::Scale(toy, kVanishedScale, run.scaleDuration).OnComplete([&toy, bomb = run.bomb] {
        Instantiate(bomb, Scenes::Current(), toy.Position());
        Destroy(toy);
    });
}

// The scene's, since the tutorial's copy of the bar item is gone before the second bomb.
Task<> PlantBombs(Object& /*scene*/, BombRun run) {
    for (size_t i = 0; i < run.toys.size(); ++i) {
        // The wait comes before each toy but the first: 3 toys at 220 ms start at 0, 220 and 440
        // ms.
        if (i > 0) co_await Delay(run.delayMs);
        // Tested after the wait, as an entry may have become null in the meantime.
        if (run.toys[i]) TurnIntoBomb(*run.toys[i], run);
    }
    BoosterBarItem::OnBoosterActivated();
}

}  // namespace

void Hint::Activate() {
    if (!PassesGates()) return;
    ObjectList candidates = LevelManager::GetValidActiveObjects();
    // Toys marked by an earlier hint drop out, so the next one moves on to others. With none left,
    // nothing is spent.
    std::erase_if(candidates, [this](const Ref<Object>& toy) { return Contains(*_hintUsedObjects, toy); });
    if (candidates.empty()) return;

    // The minimum keeps resize from padding the list with nulls: 2 candidates and an effectCount
    // of 3 leave 2.
    candidates.resize(std::min<size_t>(candidates.size(), effectCount));
    for (Object* toy : candidates) {
        // The mark hangs on the toy, so the inverse scale cancels the toy's own: at 0.5 the mark
        // gets 2, and 0.5 * 2 is 1. The x scale stands for all axes.
        Instantiate(localParticle, *toy).SetLocalScale(1 / toy->LocalScale().x);
        Instantiate(globalParticle, Scenes::Current(), toy->Position());
        _hintUsedObjects->push_back(toy);
    }
    Spend();
    BoosterBarItem::Activate();
}

void Magnet::Activate() {
    if (!PassesGates()) return;
    Object* target = LevelManager::GetRandomValidActiveObject();
    if (!target) return;

    Instantiate(magnetParticle, *HexagonManager::Instance()->ParticleHolder);
    Instantiate(pulledParticle, *target).SetLocalScale(1 / target->LocalScale().x);
    auto* item = target->Get<CollectableObject>();
    // The item is off the shared list before SendToHex runs, so nothing which that call sets going
    // finds it there.
    std::erase(CollectableObject::CollectableObjects, item);
    item->SendToHex();
    Spend();
    BoosterBarItem::Activate();
}

void TimeBooster::Activate() {
    if (!PassesGates()) return;
    objectPool->GetPooledObject(0);
    const auto countdown = LevelTimerUI::Instance();
    countdown->timer->IncreaseTime(timeAmount, timeGrowthRate);
    countdown->ExtraTimeAmount += timeAmount;
    Spend();
    BoosterBarItem::Activate();
}

void Bomb::Activate() {
    if (!PassesGates()) return;
    BombRun run{{}, bombObj, scaleDuration, bombDelayMS};
    // The signed size lets a bombCount of 0 or less end the loop at once. Running out of toys
    // early just gives fewer bombs.
    while (std::ssize(run.toys) < bombCount) {
        Object* toy = LevelManager::GetRandomInValidObject();
        if (!toy) break;
        // Tagged now and not when its turn comes: a bomb's Explode removes and pushes only toys
        // tagged kInvalid, so the first bomb of a run leaves the toys still waiting where they
        // are.
        toy->tag = Role::kBomb;
        run.toys.push_back(toy);
    }
    if (run.toys.empty()) return;
    Spend();
    PlantBombs(Scenes::Current(), std::move(run));
}

}  // namespace Systems
