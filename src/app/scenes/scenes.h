// The layouts of the five scenes. Each only calls the features' own layout functions, from back to front.
#pragma once

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

void BuildSplashScene(Object& scene);
void BuildMenuScene(Object& scene);
void BuildGameScene(Object& scene);
void BuildGameTutorialScene(Object& scene);
void BuildNewGameTutorialScene(Object& scene);

}  // namespace Systems
