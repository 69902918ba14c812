#include "level/level_layout.h"

#include "economy/currencies/currencies_layout.h"
#include "level/arena/arena_layout.h"
#include "level/cards/goal_cards_layout.h"
#include "level/hole/hexagon_manager.h"
#include "level/input/movement_manager.h"
#include "level/records/level_data.h"
#include "level/spawner/level_manager.h"
#include "level/state/combo.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

void AddTouchInput(Object& managers) {
    managers.Add<CollectableObjectManager>();
    SetUpGrip(managers.Add<MovementManager>());
}

void AddHoleRules(const ArenaParts& arena) {
    auto& hole = arena.hole.Add<HexagonManager>();
    hole.hexagonCollider = arena.holeCollider;
    hole.ParticleHolder = arena.particleHolder;
    hole.setupCeiling = arena.ceiling;
    SetUpHole(hole, arena);
}

void AddSpawner(Object& managers, Object& objects) {
    auto& spawner = managers.Add<LevelManager>();
    const int count = LevelManager::GetTotalObjectCount();
    const float size = Arena::ToySize(count);
    spawner.objects = objects;
    spawner.objectSizeCoefficient = size;
    spawner.delayedObjectYPosition = 7;
    spawner.padding_left = spawner.padding_right = spawner.padding_up = spawner.padding_down = size * 0.8f;

    // No deeper than the toys need: a few of them start side by side, and shoulder each other all over the
    // tray.
    constexpr float kRoomPerToy = 5.5f;  // In cubed sizes.
    const Vec2 tray = TrayInside().Size();
    const float depth = count * kRoomPerToy * size * size * size / (tray.x * tray.y);
    spawner.padding_heightDown = size;
    spawner.padding_heightUp = Arena::kSpawnDepth - std::max(depth - size, size);
}

}  // namespace

CollectableObjectBank& AddLevelPlay(Object& scene, Object& screen) {
    AddLevelCurrencies(scene);
    scene.AddChild("GameManager").Add<GameManager>();
    const ArenaParts arena = AddArena(scene, LevelData::CurrentDifficulty());
    AddHoleRules(arena);
    AddGoalCards(screen);
    AddCombo(screen);

    // After the arena, whose walls have to be awake when the heap is built.
    Object& managers = scene.AddChild("LevelManagers");
    AddTouchInput(managers);
    auto& bank = managers.Add<CollectableObjectBank>();
    bank.collectableObjectLists = {StandardObjects()};
    AddSpawner(managers, arena.objects);
    return bank;
}

}  // namespace Systems
