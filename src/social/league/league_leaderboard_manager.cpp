/*
 * Keeps the league's board in step with the database and writes the player's own score to it.
 * While a league runs, a query listens to the best scores, and each change passes through
 * SetTopRanks, which stores the shared list and the player's place before it raises OnDataUpdated.
 * Views read those static values, so they must look at UserIndex first to know whether data has
 * arrived.
 */
#include "social/league/league_leaderboard_manager.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "services/account/auth_manager.h"
#include "services/setup/firebase_manager.h"
#include "social/league/league_activate_manager.h"

namespace Systems {

using namespace GameConstants;

bool LeagueLeaderboardEntry::SetValidatedData(const Snapshot& record) {
    if (!record.Exists()) {
        Log::Info("Null DataSnapshot record in LeaderboardEntry.CreateLeaderboardEntryFromRecord.");
        return false;
    }
    // The flag for real users is not required here, so a record without it is still accepted.
    if (!RecordField::HasAll(record, {UserIDPath, LeagueScorePath, TimestampPath, UsernamePath})) {
        Log::Error("Invalid record format in LeagueLeaderboardEntry.CreateLeaderboardEntryFromRecord.");
        return false;
    }
    SetData(record);
    return true;
}

void LeagueLeaderboardEntry::SetData(const Snapshot& record) {
    DisplayName = RecordField::Text(record, UsernamePath);
    ID = RecordField::Text(record, UserIDPath);
    // A score that is present but cannot be read as a number counts as 0, and the entry is kept.
    OrderValue = RecordField::Int(record, LeagueScorePath).value_or(0);
    TimeStamp = RecordField::Int64(record, TimestampPath).value_or(0);
    IsRealUser = RecordField::Flag(record, IsRealUserPath);
}

Json LeagueLeaderboardEntry::ToDictionary() const {
    return Json::Object({{UsernamePath, DisplayName},
                         {UserIDPath, ID},
                         {LeagueScorePath, OrderValue},
                         {TimestampPath, TimeStamp},
                         {IsRealUserPath, IsRealUser}});
}

void LeagueLeaderboardManager::Awake() {
    LeagueActivateManager::OnLeagueStarted.Subscribe(*this, &LeagueLeaderboardManager::ActivateLeagueEvent);
    LeagueActivateManager::OnLeagueEnded.Subscribe(*this, &LeagueLeaderboardManager::DeactivateLeagueEvent);
    // A change of account can change which entry is the player's own, so the board is followed
    // anew.
    AuthManager::OnAuthStateChanged.Subscribe(*this, &LeagueLeaderboardManager::RefreshLeagueLeaderboard);
}

Task<> LeagueLeaderboardManager::WriteLeagueLeaderboardEntry(int score) {
    if (!CanWriteToBoards()) co_return;
    LeagueLeaderboardEntry entry(UserInfo::GetPlayerName(), UserInfo::GetUserID(), score);
    entry.IsRealUser = true;
    // The user's id is the key, so each player has one entry and a new write replaces the old one.
    const DatabaseReference record =
        FirebaseManager::PersistDBreference.Child(league_leaderboard_path).Child(entry.ID);
    // Settled lets a failed write come back as a task to look at, so the failure can be logged and
    // shown below.
    const Task<> write = co_await record.Set(entry.ToDictionary()).Settled();
    if (!DBUtils::LogTaskCompletion(write, "WriteLeagueLeaderboardEntry")) SayIfRefused(write);
}

// A listener's first value is the read of the board, so an empty board is published too.
void LeagueLeaderboardManager::RefreshLeagueLeaderboard() {
    // Does nothing without a running league or a database reference; a later sign-in or league
    // start calls it again.
    if (!Player().isLeagueActive || !FirebaseManager::PersistDBreference) return;
    _query.Subscribe(FirebaseManager::PersistDBreference.Child(league_leaderboard_path), LeagueScorePath,
                     ScoresToRetrieve, SetTopRanks);
}

void LeagueLeaderboardManager::SetTopRanks(const Snapshot& top) {
    LeagueTopRanks = ParseDescending<LeagueLeaderboardEntry>(top);
    const auto own = std::ranges::find(LeagueTopRanks, UserInfo::GetUserID(), &LeagueLeaderboardEntry::ID);
    // Counts from 0: the best player gets 0 and the twentieth 19. A player who is not found gets
    // 20, also on an empty board, which differs from kNotArrived.
    UserIndex = own == LeagueTopRanks.end() ? ScoresToRetrieve : own - LeagueTopRanks.begin();
    // Raised last, because listeners read both values straight away.
    OnDataUpdated();
}

}  // namespace Systems
