// What each change of the game state does to the rest of the game.
#pragma once

#include "core/commands/command.h"

namespace Systems {

inline constexpr int kFirstLevelWithKeys = 37;  // Of the seasonal pass.

// Reports how the level ended, with its seconds, gestures and attempt.
void ReportFinish(const char* result);

// Credits the level's rewards, notes them for the menu to fly in, moves on to the next level and saves.
struct WinCommand : ICommand {
    void Execute() override;
};

struct LoseCommand : ICommand {
    void Execute() override;
};

struct RoundWinCommand : ICommand {
    void Execute() override;
};

struct RoundLoseCommand : ICommand {
    void Execute() override;
};

struct DailyChallengeWinCommand : ICommand {
    void Execute() override;
};

struct DailyChallengeLoseCommand : ICommand {
    void Execute() override;
};

struct RunCommand : ICommand {
    void Execute() override;
};

struct PauseCommand : ICommand {
    void Execute() override;
};

}  // namespace Systems
