// Where the parts of a level lie on the canvas, in canvas units, and how large the world appears there.
#pragma once

#include "core/common/systems.h"

namespace Systems::Arena {

// The camera looks straight down from the middle of the canvas: +z is up the screen and +x to the left.
inline constexpr float kUnitsPerWorldUnit = 120;

// From the top edge. The band above the cards is the HUD's.
inline constexpr float kCardRowDepth = 268;  // To its middle.
inline constexpr float kTrayDepth = 394;

// From the bottom edge. The mascot stands left of the hole and the combo meter right of it.
inline constexpr float kBoosterBarHeight = 180;
inline constexpr float kHoleHeight = 318;  // To its middle.
inline constexpr float kTrayHeight = 420;

inline constexpr float kTrayMargin = 6;
inline constexpr float kTrayRim = 26;

}  // namespace Systems::Arena
