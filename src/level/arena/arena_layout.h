// The place where a level is played, with none of its rules: camera, tray, walls and hole. The tutorials play
// in it too.
#pragma once

#include "core/common/object_pool.h"
#include "engine/physics/physics.h"
#include "level/hole/hole_mouth.h"
#include "level/input/grip.h"
#include "level/records/level_info.h"

namespace Systems {

// Scene values that suit this arena, in world units.
namespace Arena {
inline constexpr float kPickHeight = 3.2f;  // Just grazing a tall heap.
inline constexpr float kFlickThreshold = 9;
inline constexpr Vec3 kHoleTargetOffset{0, 3, 0};     // So that a flight ends above the heap, not through it.
inline constexpr float kRejectForce = 8;              // Lands in the middle of the tray.
inline constexpr Vec3 kLandingRotation{-70, 180, 0};  // Facing the player, as on its card.
inline constexpr float kGoalVolume = 0.5f;
inline constexpr float kSpawnDepth = 7.5f;  // Between the two platforms.

LayerMask PickableLayers();
// How large toys should be for that many to fill the tray.
float ToySize(int toyCount);
}  // namespace Arena

struct ArenaParts {
    Object& objects;  // The parent for the toys.
    Object& ceiling;
    Object& hole;
    Collider& holeCollider;  // A trigger.
    ObjectPool& holeEffects;
    Object& particleHolder;
};

// Also adds BoundManager, HoleAnimator and CollectableObjectPreferences. The floor is at y = 0; the spawn
// platforms above it stay until BoundManager takes them away.
ArenaParts AddArena(Object& scene, LevelDifficulty difficulty = LevelDifficulty::EASY);

// These give the scene's input and its hole the values that suit this arena.
void SetUpGrip(Grip& grip);
void SetUpHole(HoleMouth& hole, const ArenaParts& arena);

// The inside of the tray, as (x, z), for the screen as it is now.
Rect TrayInside();

}  // namespace Systems
