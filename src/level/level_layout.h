// The playing part of a level scene: the game state, the arena, the heap, the touch input, the hole and the
// cards.
#pragma once

#include "level/objects/collectable_object_bank.h"

namespace Systems {

// `screen` is the canvas object that gets the cards and the combo meter. The bank that is returned holds the
// toys: add the templates of boosters, event objects and seasons to it.
CollectableObjectBank& AddLevelPlay(Object& scene, Object& screen);

}  // namespace Systems
