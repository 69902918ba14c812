#include "app/scenes/scenes.h"
#include "core/panels/scene_ui.h"
#include "level/level_layout.h"

namespace Systems {

void BuildGameScene(Object& scene) {
    const SceneUi ui = AddSceneUi(scene);
    AddLevelPlay(scene, ui.screen);
}

}  // namespace Systems
