// The league's counters, and the file its rounds come from.
#pragma once

#include <array>
#include <string>

#include "core/common/systems.h"
#include "engine/async/event.h"
#include "engine/async/task.h"

namespace Systems {

namespace LeagueProgressionManager {

void ProgressLeagueRound();
int ProgressLeagueScore();  // Adds the current round's score, and gives it.
void UpdateLeaderboardProgression();
void ResetLeagueRound();

}  // namespace LeagueProgressionManager

// All rounds fit in one file that ships with the game, so none is ever fetched ahead.
class RoundAddressableLoader {
public:
    static constexpr std::array Addresses{"rounds_1"};
    static constexpr int MaxLevelLimit = 600;  // Rounds in a file.
    static constexpr int kSavedRound = -1;

    static inline Event<std::string> OnRoundDataLoaded;  // With the file's text.

    static void Register();
    static void Unregister();
    static Task<> LoadRound(int index);

private:
    static inline std::array<Subscription, 2> _subscriptions;
};

}  // namespace Systems
