// The look of a level's end.
#pragma once

#include "core/panels/scene_ui.h"
#include "level/hud/hud_layout.h"
#include "level/records/level_info.h"

namespace Systems {

class LevelPanel;
class LevelWinHandler;

// The end handler, with the lose backdrop, the confetti and the new pack. Add it last: it covers the screen.
void AddLevelEnd(const SceneUi& ui, const HudParts& hud, Object& heap);

// Gives the handler its heap, its sound and its confetti.
void SetUpWin(LevelWinHandler& win, Object& heap);

// Accepted once it has played through.
LevelPanel& OpenCelebration();
void OpenLevelCompletePanel(LevelDifficulty difficulty);

}  // namespace Systems
