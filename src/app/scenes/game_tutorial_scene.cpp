#include "app/scenes/scenes.h"
#include "boosters/tutorials/scripted/gameplay_tutorial.h"

namespace Systems {

void BuildGameTutorialScene(Object& scene) {
    AddScriptedTutorial(scene, AddSceneUi(scene));
}

}  // namespace Systems
