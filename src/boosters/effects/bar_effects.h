// The look and sound of the bar's boosters. Each is the layout of one effect.
#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems::BoosterEffects {

void HintMark(Object& root);  // On a toy, for as long as that is in play.
void HintFlash(Object& root);
void MagnetField(Object& root);
void MagnetTrail(Object& root);
// Each time it is shown, it flies from the bar's button to the countdown.
void TimeGain(Object& root, Object& from, float seconds);
void LitBomb(Object& root);
void Explosion(Object& root);

}  // namespace Systems::BoosterEffects
