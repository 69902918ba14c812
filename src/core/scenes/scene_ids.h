// The five scenes, by index and by name.
#pragma once

#include "core/common/systems.h"
#include "engine/object/scenes.h"

namespace Systems {

// The loading screen asks for scenes by index, while IsCurrent and the handlers of scene events
// compare names, so both must stand for the same scene.
struct SceneId {
    int index;
    const char* name;

    bool IsCurrent() const { return Scenes::CurrentName() == name; }
};

inline constexpr SceneId kSplashScene{0, "Splash"};
inline constexpr SceneId kMenuScene{1, "Menu"};
inline constexpr SceneId kGameScene{2, "Game"};
inline constexpr SceneId kGameTutorialScene{3, "GameTutorial"};
inline constexpr SceneId kNewGameTutorialScene{4, "NewGameTutorial"};

}  // namespace Systems
