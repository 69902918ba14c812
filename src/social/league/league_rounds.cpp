/*
 * Moves the player's league counters on and loads the text of the league's rounds. The counters
 * come in pairs: the current one starts again with ResetLeagueRound, the cumulative one goes on
 * and chooses the file to load. The loader follows league starts and consumed level data, and
 * passes the text on through OnRoundDataLoaded.
 */
#include "social/league/league_rounds.h"

#include "core/common/collections.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "level/records/level_data.h"
#include "platform/content/addressables.h"
#include "social/boards/leaderboard_manager.h"
#include "social/league/league_activate_manager.h"
#include "social/league/league_leaderboard_manager.h"

namespace Systems {

using enum PlayerDataType;

void LeagueProgressionManager::ProgressLeagueRound() {
    DataManager::AddToPlayerState(leagueRoundCumulative, 1);
    DataManager::AddToPlayerState(leagueRoundCurrent, 1);
}

int LeagueProgressionManager::ProgressLeagueScore() {
    const int score = LevelData::GetLeagueScoreFromCurrentDiff();
    DataManager::AddToPlayerState(leagueScoreCumulative, score);
    DataManager::AddToPlayerState(leagueScoreCurrent, score);
    return score;
}

// Sends the saved total and not the last gain, so ProgressLeagueScore has to run first; calling
// this twice sends the same score.
void LeagueProgressionManager::UpdateLeaderboardProgression() {
    const int score = Player().leagueProgression.scoreCurrent;
    LeagueLeaderboardManager::WriteLeagueLeaderboardEntry(score);
    LeaderboardManager::WriteLeaderBoardEntryForLeagueScore(score);
}

// Rounds count from 1 and scores from 0. The cumulative counters are left alone, so the rounds go
// on from where they were.
void LeagueProgressionManager::ResetLeagueRound() {
    DataManager::SaveToPlayerState(leagueRoundCurrent, 1);
    DataManager::SaveToPlayerState(leagueScoreCurrent, 0);
    // Also sets the player's entry on the board to 0, which would otherwise keep the old score.
    LeagueLeaderboardManager::WriteLeagueLeaderboardEntry(0);
}

// Loads once right away as well, without waiting for an event. Call Unregister before registering
// again, since the stored subscriptions are overwritten.
void RoundAddressableLoader::Register() {
    const auto reload = [] { LoadRound(kSavedRound); };
    _subscriptions = {LeagueActivateManager::OnLeagueStarted.Subscribe(App(), reload),
                      LevelData::OnDataConsumed.Subscribe(App(), reload)};
    reload();
}

void RoundAddressableLoader::Unregister() {
    for (const Subscription& subscription : _subscriptions) subscription.Cancel();
}

Task<> RoundAddressableLoader::LoadRound(int index) {
    Log::Info("Starting to load round json");
    const int round = index == kSavedRound ? Player().leagueProgression.roundCumulative : index;
    // Rounds 1 to 600 give file 0, and round 601 gives 1, which is past the single address.
    // Without the subtraction round 600 would already fall out of range.
    const int file = (round - 1) / MaxLevelLimit;
    if (!HasIndex(Addresses, file)) co_return Log::Info("Round index is out of range: {0}", file);

    const DateTime start = Clock::UtcNow();
    const auto load = co_await Addressables::Load<TextAsset>(Addresses[file]).Settled();
    // On failure the event is not raised, so listeners keep what they had.
    if (!load.Succeeded()) co_return Log::Info("Failed to load round text asset");
    Log::Info("Elapsed time to load round json file: {0} ",
              RoundToInt((Clock::UtcNow() - start).TotalMilliseconds()));
    Log::Info("Round json is loaded.");
    OnRoundDataLoaded(load.Result()->text);
}

}  // namespace Systems
