// The hand-made level that a new player sees first.
#pragma once

#include "core/panels/scene_ui.h"

namespace Systems {

void AddFirstPlayTutorial(Object& scene, const SceneUi& ui);

// Its 3D part: the arena, the toys, the touch input and the hole's rules. Gives the parent of the toys.
Object& AddFirstPlayWorld(Object& scene);

}  // namespace Systems
