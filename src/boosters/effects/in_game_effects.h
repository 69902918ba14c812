// The look and sound of the boosters that are chosen before a level or found in its heap.
#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems::BoosterEffects {

// At the hole, when the booster sets in.
void MushroomAccept(Object& root);
void LightningAccept(Object& root);
void FreezeAccept(Object& root);
void ComboAccept(Object& root);

void MushroomGrowth(Object& root);
void LightningStrike(Object& root);
void AfterLightningStrike(Object& root);
void Snowfall(Object& root);  // All over its rectangle.
void ComboAura(Object& root);

// On an object that joins the heap late, or that the win streak adds.
void LateObject(Object& root);
void StreakObject(Object& root);

}  // namespace Systems::BoosterEffects
