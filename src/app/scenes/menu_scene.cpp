#include "app/scenes/scenes.h"
#include "core/navigation/navigation_controller.h"
#include "core/panels/scene_ui.h"

namespace Systems {

void BuildMenuScene(Object& scene) {
    const SceneUi ui = AddSceneUi(scene);
    [[maybe_unused]] const MenuPages pages = AddMenuPages(ui.screen);
}

}  // namespace Systems
