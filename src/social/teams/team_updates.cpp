#include "social/teams/team_updates.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/common/logger.h"
#include "core/panels/generic_flying_text.h"
#include "core/record/player_data_state.h"
#include "services/account/auth_utils.h"
#include "social/teams/team_changes.h"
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

DatabaseReference OwnMemberRecord(const std::string& teamId) {
    return TeamsManager::teamsRef.Child(teamId).Child(teams_users_path).Child(UserInfo::GetUserID());
}

// The fields that change, each at its own path: the rules refuse them for a team that is gone, so no stub is
// left, and take them from its owner alone.
Task<> EditTeam(std::string teamId, Json::Members changes, std::string badge) {
    const DatabaseReference team = TeamsManager::teamsRef.Child(teamId);
    const auto edit = co_await team.Update(Json::Object(std::move(changes))).Settled();
    if (!DBUtils::LogTaskCompletion(edit, "TeamInfoUpdate")) {
        GenericFlyingText::Show(TeamsManager::FailureText(
            TeamChange::IsRefused(edit) ? TeamsState::FAIL : TeamsState::NETWORKFAILED));
        co_return;
    }
    if (badge.empty()) co_return;
    // The badge of the regional record under the team's own region, which follows the team's.
    const auto country = co_await team.Child(teams_team_country).Get().Settled();
    if (!country.Succeeded() || !country.Result().Value().IsString() ||
        country.Result().Value().AsString().empty())
        co_return;
    const DatabaseReference regional =
        TeamsManager::localTeamsRef.Child(country.Result().Value().AsString()).Child(teamId);
    DBUtils::LogTaskCompletion(co_await regional.Child(teams_team_badge_path).Set(badge).Settled(),
                               "TeamInfoUpdateInRegion");
}

// One won level: the score and the player's level in the team up by one, on the server, so that no member's
// points are lost however many members score at once; the rules see the one step with the other. The regional
// record steps with them.
Task<> AddToScore(std::string teamId, int scoreChange) {
    const auto read = co_await TeamsManager::teamsRef.Child(teamId).Get().Settled();
    if (!DBUtils::LogTaskCompletion(read, "TeamScoreUpdate")) co_return;
    const std::string me = UserInfo::GetUserID();
    // A team that is gone, or that the player has left, is not the player's to score for.
    if (!read.Result().Child(teams_users_path).HasChild(me)) co_return;
    const auto level = fmt::format("{}/{}/{}", teams_users_path, me, teams_users_level_path);
    const auto write = co_await TeamChange(teamId, read.Result().Value())
                           .Set(level, ServerIncrement(scoreChange))
                           .Step(scoreChange, 0)
                           .Write(TeamsManager::GetTeamsRootReference())
                           .Settled();
    if (DBUtils::LogTaskCompletion(write, "TeamScoreUpdateInTeam"))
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
    if (!changes.empty()) EditTeam(_teamId, changes, _badgeId);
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
