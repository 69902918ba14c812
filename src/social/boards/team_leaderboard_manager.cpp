/*
 * Keeps the global and the country team boards current from two database queries. Once teams are
 * open, Initialize hooks the refreshes to sign-in changes and to the arrival of the country. Each
 * refresh subscribes its query with a callback that parses the snapshot and hands the list to
 * Publish, which stores it and raises TeamsUpdated. The static database references must be set
 * first, or a refresh only logs an error.
 */
#include "social/boards/team_leaderboard_manager.h"

#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "core/record/user_info.h"
#include "engine/base/log.h"
#include "services/account/auth_manager.h"
#include "services/account/auth_utils.h"
#include "services/account/location_data_manager.h"
#include "social/records/team_utils.h"

namespace Systems {
namespace {

using namespace GameConstants;

// Carries five values of each regional entry over into a TeamInfo, so that both boards hold the
// same type.
BoardList ParseRegionalTeams(const Snapshot& top) {
    std::vector<TeamInfo> teams;
    for (const auto& entry : ParseDescending<TeamLocalLeaderboardEntry>(top)) {
        teams.emplace_back(entry.ID, entry.DisplayName, entry.OrderValue, entry.TeamBadge,
                           entry.TeamCapacity);
    }
    return ToBoardList(teams);
}

}  // namespace

void TeamLeaderboardManager::SetTeamsDatabaseReference(const DatabaseReference& root) {
    _teamsDbReference = root.Child(teams_path);
    _teamsLocalDbReference = root.Child(team_local_leaderboard_path);
}

void TeamLeaderboardManager::Awake() {
    Initialize();
    // Teams may open with a later level, so each level change tries Initialize again until one
    // call gets through.
    DataManager::OnLevelNumberChanged.Subscribe(*this, &TeamLeaderboardManager::Initialize);
}

void TeamLeaderboardManager::Initialize() {
    // The order of the two tests matters: while teams are closed the flag is not touched, so a
    // later call can still start the boards. Once it is set, further level changes return here and
    // no event is subscribed twice.
    if (!TeamUtils::IsTeamOpen() || std::exchange(_initialized, true)) return;
    if (AuthUtils::CheckValidAuth()) RefreshAllScores();
    AuthManager::OnAuthStateChanged.Subscribe(*this, &TeamLeaderboardManager::RefreshAllScores);
    LocationDataManager::OnCountryInfoFetched.Subscribe(*this,
                                                        &TeamLeaderboardManager::RefreshLocalTeamRanks);
}

const BoardList& TeamLeaderboardManager::GetLeaderboardList(LeaderboardType type) const {
    return type == LeaderboardType::local ? RegionalTeamTopRanks : GlobalTeamTopRanks;
}

void TeamLeaderboardManager::RefreshAllScores() {
    RefreshGlobalTeamRanks();
    RefreshLocalTeamRanks(UserInfo::GetCountryCode());
}

void TeamLeaderboardManager::RefreshGlobalTeamRanks() {
    if (!_teamsDbReference) return Log::Error("teamsDbReference is null!!");
    _globalQuery.Subscribe(_teamsDbReference, teams_team_score_path, _parameters.ScoresToRetrieve(),
                           [this](const Snapshot& top) {
                               Log::Info("Received values for Global Top Team Ranks.");
                               Publish(LeaderboardType::global,
                                       ToBoardList(TeamUtils::ParseTeamDataList(top)));
                           });
}

void TeamLeaderboardManager::RefreshLocalTeamRanks(const std::string& countryCode) {
    if (!_teamsLocalDbReference) return Log::Error("teamsDbReference or teamsLocalDbReference is null!!");
    // Without a country there is no board to ask for; OnCountryInfoFetched calls again when one is
    // known.
    if (countryCode.empty()) return;
    _localQuery.Subscribe(_teamsLocalDbReference.Child(countryCode), teams_team_score_path,
                          _parameters.ScoresToRetrieve(), [this](const Snapshot& top) {
                              Log::Info("Received values for Local Team Top Ranks.");
                              Publish(LeaderboardType::local, ParseRegionalTeams(top));
                          });
}

void TeamLeaderboardManager::Publish(LeaderboardType type, BoardList list) {
    (type == LeaderboardType::global ? GlobalTeamTopRanks : RegionalTeamTopRanks) = std::move(list);
    // Set before the event is raised, so that a handler asking HasArrived gets true for this
    // board.
    _hasArrived[static_cast<int>(type)] = true;
    TeamsUpdated();
}

}  // namespace Systems
