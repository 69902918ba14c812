// The look of what the event objects do: a cannon's shot, a bomb's fuse and blast, a chest bursting.
#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems::EventEffects {

// Play once and go.
void CannonFire(Object& root);

// Children of their object, shown when it comes to it.
void LitFuse(Object& root);     // The bomb it lies on throbs red while it counts down.
void Sparkler(Object& root);    // Sparks from a lit fuse.
void PaintBlast(Object& root);  // Splashes of every colour.
void TreasureBurst(Object& root);

}  // namespace Systems::EventEffects
