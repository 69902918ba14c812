#include "app/scenes/scenes.h"
#include "boosters/tutorials/first_play/first_play_layout.h"

namespace Systems {

void BuildNewGameTutorialScene(Object& scene) {
    AddFirstPlayTutorial(scene, AddSceneUi(scene));
}

}  // namespace Systems
