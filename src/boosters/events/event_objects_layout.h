// The event objects of a level: their templates in the heap's bank, and their HUD and tutorials.
#pragma once

#include "core/panels/scene_ui.h"
#include "level/objects/collectable_object_bank.h"

namespace Systems {

// Every template that a level file or an event object may name.
CollectableObjectList EventObjects();

// Their counters and first-time panels, on the level's screen.
void AddEventHud(Object& screen);

}  // namespace Systems
