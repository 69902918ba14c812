#include "app/scenes/scenes.h"
#include "boosters/in_game/in_game_layout.h"
#include "core/panels/scene_ui.h"
#include "level/ending/ending_layout.h"
#include "level/level_layout.h"
#include "level/spawner/level_manager.h"
#include "meta/prize_bar/prize_bar_layout.h"

namespace Systems {

void BuildGameScene(Object& scene) {
    const SceneUi ui = AddSceneUi(scene);
    CollectableObjectBank& bank = AddLevelPlay(scene, ui.screen);
    const HudParts hud = AddHud(ui.screen);
    AddSeasonalObjects(scene, bank, hud.counters);
    AddLevelBoosters(scene, ui);

    // Last, since a level's end covers all the rest.
    AddLevelEnd(ui, hud, *LevelManager::Instance()->objects);
}

}  // namespace Systems
