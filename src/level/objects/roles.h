// The two vocabularies of the heap: an object's tag says what it is for, its physics layer what is happening
// to it.
#pragma once

#include "core/common/systems.h"

namespace Systems {

namespace Role {
inline constexpr char kValid[] = "valid";              // A goal whose card is still face down.
inline constexpr char kValidActive[] = "validActive";  // A goal whose card is face up.
inline constexpr char kInvalid[] = "invalid";          // No card wants it.
inline constexpr char kEventObject[] = "eventObject";
inline constexpr char kBooster[] = "booster";
inline constexpr char kBoosters[] = "boosters";  // Spawned late and taken without effect.
inline constexpr char kGem[] = "gem";
inline constexpr char kSeasonalObject[] = "seasonalObject";
inline constexpr char kBomb[] = "bomb";          // An unwanted toy that is about to become one.
inline constexpr char kBoundary[] = "Boundary";  // A wall.
}  // namespace Role

namespace ObjectLayer {
inline constexpr char kFree[] = "Game Object";
inline constexpr char kPicked[] = "Picked";  // Touched, and it may yet be a tap.
inline constexpr char kDragged[] = "Dragged";
inline constexpr char kDropped[] = "Dropped";    // Let go, until it lands.
inline constexpr char kTapped[] = "Tapped";      // On its way into the hole.
inline constexpr char kRejected[] = "Rejected";  // Thrown back, until it lands.
}  // namespace ObjectLayer

}  // namespace Systems
