#include "social/teams/team_updates.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/common/logger.h"
#include "core/record/player_data_state.h"
#include "services/account/auth_utils.h"
#include "social/teams/teams_manager.h"

namespace Systems {
namespace {

using namespace GameConstants;

// A plain write to a record that is gone would leave a stub which nobody can read.
Task<Snapshot> UpdateExisting(const DatabaseReference& record, Json::Members changes) {
    return record.RunTransaction(App(), [changes = std::move(changes)](Json& value) {
        if (value.IsObject()) {
            for (const auto& [field, content] : changes) value.Set(field, content);
        }
        return TransactionResult::Commit;
    });
}

void CopyToRegionalRecord(const Snapshot& team, const char* field) {
    const std::string country = RecordField::Text(team, teams_team_country);
    if (country.empty()) return;
    UpdateExisting(TeamsManager::localTeamsRef.Child(country).Child(team.Key()),
                   {{field, team.Value()[field]}});
}

DatabaseReference OwnMemberRecord(const std::string& teamId) {
    return TeamsManager::teamsRef.Child(teamId).Child(teams_users_path).Child(UserInfo::GetUserID());
}

Task<> EditTeam(std::string teamId, Json::Members changes, bool changesBadge) {
    const auto edit = co_await UpdateExisting(TeamsManager::teamsRef.Child(teamId), changes).Settled();
    if (DBUtils::LogTaskCompletion(edit, "TeamInfoUpdate") && changesBadge)
        CopyToRegionalRecord(edit.Result(), teams_team_badge_path);
}

// The server adds, so that no member's points are lost however many members score at once. The rules
// refuse to make a team that is not there.
Task<> AddToScore(std::string teamId, int scoreChange) {
    const DatabaseReference team = TeamsManager::teamsRef.Child(teamId);
    const Json change = Json::Object({{teams_team_score_path, ServerIncrement(scoreChange)}});
    if (!DBUtils::LogTaskCompletion(co_await team.Update(change).Settled(), "TeamScoreUpdate")) co_return;
    const auto country = co_await team.Child(teams_team_country).Get().Settled();
    if (country.Succeeded() && country.Result().Value().IsString() &&
        !country.Result().Value().AsString().empty()) {
        const DatabaseReference regional =
            TeamsManager::localTeamsRef.Child(country.Result().Value().AsString()).Child(teamId);
        DBUtils::LogTaskCompletion(co_await regional.Update(change).Settled(), "TeamScoreUpdateInRegion");
    }

    const auto level =
        co_await UpdateExisting(OwnMemberRecord(teamId), {{teams_users_level_path, Player().level}})
            .Settled();
    if (DBUtils::LogTaskCompletion(level, "TeamScoreUpdateInTeam"))
        Logger::LogColor("team score update is successful.", "green");
}

}  // namespace

TeamInfoUpdateCommand::TeamInfoUpdateCommand(std::string teamId, int newLevel,
                                             std::optional<std::string> newDescription, std::string badgeId)
    : _teamId(std::move(teamId)),
      _newLevel(newLevel),
      _newDescription(std::move(newDescription)),
      _badgeId(std::move(badgeId)) {}

void TeamInfoUpdateCommand::Execute() {
    Json::Members changes;
    if (_newLevel != -1) changes.emplace_back(teams_required_level_path, _newLevel);
    if (_newDescription) changes.emplace_back(teams_description_path, *_newDescription);
    if (!_badgeId.empty()) changes.emplace_back(teams_team_badge_path, _badgeId);
    EditTeam(_teamId, changes, !_badgeId.empty());
}

void TeamScoreUpdateCommand::Execute() {
    if (AuthUtils::CheckValidAuth()) AddToScore(_teamId, _scoreChange);
}

Task<bool> UpdateTeamUsersCommand::Execute() {
    if (!TeamsManager::HasOwnTeam()) co_return true;
    if (!AuthUtils::CheckValidAuth()) co_return false;
    const DatabaseReference member = OwnMemberRecord(TeamsManager::GetOwnTeamID());
    co_return (co_await UpdateExisting(member, {{teams_users_playername_path, _playerName}}).Settled())
        .Succeeded();
}

}  // namespace Systems
