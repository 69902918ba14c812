// Everything of the boosters in a level scene: the bar, the boosters in the heap and before the start, and
// their tutorials.
#pragma once

#include "core/panels/scene_ui.h"

namespace Systems {

// After the level's play and its HUD.
void AddLevelBoosters(Object& scene, const SceneUi& ui);

}  // namespace Systems
