// The state of the level in play, its kind, and how it ended.
#pragma once

#include "core/common/systems.h"

namespace Systems {

enum class GameState { Win, Lose, Pause, Run };
enum class GameType { Default, DailyChallenge };
enum class GameResult { win, lose, restart, leave, game_closed };  // The names are reported as they stand.

}  // namespace Systems
