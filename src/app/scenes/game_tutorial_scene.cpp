#include "app/scenes/scenes.h"
#include "core/panels/scene_ui.h"

namespace Systems {

void BuildGameTutorialScene(Object& scene) {
    [[maybe_unused]] const SceneUi ui = AddSceneUi(scene);
}

}  // namespace Systems
