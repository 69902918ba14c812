#include "social/teams/team_membership.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/common/logger.h"
#include "core/record/player_data_state.h"
#include "engine/base/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "social/teams/teams_manager.h"

namespace Systems {
namespace {

using namespace GameConstants;

// What a transaction's last run found, read once it has ended.
struct Outcome {
    TeamsState state = TeamsState::NONE;
    std::string country;
    bool changedMembers = false;  // The player was added or removed.
    bool deleted = false;
};

// A team as a transaction holds it: the record, or nothing when it is gone or unreadable.
std::optional<TeamInfo> ReadTeam(const std::string& teamId, const Json& value) {
    if (!value.IsObject()) return std::nullopt;
    TeamInfo team;
    team.SetData(Snapshot(teamId, value));
    return team;
}

// Adds to a regional record's numbers on the server, so that no change is lost however many players make
// theirs at once. The rules refuse to make a record that is not there.
Task<> AddToRegionalRecord(DatabaseReference regionalRecords, std::string country, std::string teamId,
                           int scoreChange, int memberChange, std::string operation) {
    if (country.empty()) co_return;
    const Json changes = Json::Object({{teams_team_score_path, ServerIncrement(scoreChange)},
                                       {teams_team_capacity, ServerIncrement(memberChange)}});
    const DatabaseReference regional = regionalRecords.Child(country).Child(teamId);
    DBUtils::LogTaskCompletion(co_await regional.Update(changes).Settled(), operation);
}

}  // namespace

CreateNewTeamCommand::CreateNewTeamCommand(std::string teamName, int requiredLevel, std::string description,
                                           std::string teamBadge) {
    const std::string id = TeamsManager::teamsRef ? TeamsManager::teamsRef.Push().Key() : "";
    const int score = Player().level;
    teamInfo = TeamInfo(id, teamName, std::move(description), requiredLevel, score, teamBadge,
                        UserInfo::GetUserID(), UserInfo::GetCountryCode());
    localLeaderboardEntry =
        TeamLocalLeaderboardEntry(id, std::move(teamName), std::move(teamBadge), score, 1);
}

Task<bool> CreateNewTeamCommand::Execute() {
    if (teamInfo.ID.empty()) co_return false;
    try {
        Json paths = Json::Object();
        paths.Set(fmt::format("/{}/{}", teams_path, teamInfo.ID), teamInfo.ToDictionary());
        // A regional record needs a region: without one the team is on the global board only.
        if (!teamInfo.TeamCountry.empty()) {
            paths.Set(
                fmt::format("/{}/{}/{}", team_local_leaderboard_path, teamInfo.TeamCountry, teamInfo.ID),
                localLeaderboardEntry.ToDictionary());
        }
        const Task<> write = co_await TeamsManager::GetTeamsRootReference().Update(paths).Settled();
        if (!DBUtils::LogTaskCompletion(write, "create_team")) {
            AnalyticsManager::LogError(fmt::format("create team task is faulted. {}", write.ErrorText()));
            co_return false;
        }
        Log::Info("Successfully created a new team: {}", teamInfo.ID);
        UserInfo::SetTeamId(teamInfo.ID);
        co_return true;
    } catch (const std::exception& error) {
        AnalyticsManager::LogError("Create Team Exception!", error);
        co_return false;
    }
}

Task<bool> CreateTeamHandler::Handle(std::string teamName, int requiredLevel, std::string description,
                                     std::string teamBadge) {
    co_return co_await Run(CreateNewTeamCommand(std::move(teamName), requiredLevel, std::move(description),
                                                std::move(teamBadge)));
}

JoinTeamCommand::JoinTeamCommand(std::string teamId)
    : JoinTeamCommand(std::move(teamId), TeamsManager::GetTeamsRootReference(),
                      TeamsEntry(UserInfo::GetUserID(), UserInfo::GetPlayerName(), Player().level, false)) {}

JoinTeamCommand::JoinTeamCommand(std::string teamId, DatabaseReference root, TeamsEntry member)
    : teamIdToJoin(std::move(teamId)), _root(std::move(root)), _member(std::move(member)) {}

Task<TeamsState> JoinTeamCommand::Execute() {
    const int playerLevel = _member.OrderValue;
    const TeamsEntry& me = _member;
    auto outcome = std::make_shared<Outcome>();
    const auto join = [teamId = teamIdToJoin, playerLevel, me, outcome](Json& value) {
        *outcome = {};
        std::optional<TeamInfo> team = ReadTeam(teamId, value);
        if (!team) return TransactionResult::Commit;
        if (team->RequiredLevel >= playerLevel) {
            outcome->state = TeamsState::JOINFAILED_REQUIREDLEVEL;
            return TransactionResult::Abort;
        }
        if (Snapshot("", value).Child(teams_users_path).ChildCount() >= MAXTEAMCAPACITY) {
            outcome->state = TeamsState::TEAMISFULLCAPACITY;
            return TransactionResult::Abort;
        }
        TeamsEntry member = me;
        const auto known = std::ranges::find(team->Users, me.ID, &TeamsEntry::ID);
        outcome->changedMembers = known == team->Users.end();
        if (outcome->changedMembers) {
            team->Users.push_back(member);
        } else {
            member.IsOwner = known->IsOwner;
            *known = member;
        }
        if (value.Contains(teams_team_score_path)) {
            outcome->country = team->TeamCountry;
            if (outcome->changedMembers) team->OrderValue += playerLevel;
        } else {
            team->OrderValue = 0;
        }
        value = team->ToDictionary();
        outcome->state = TeamsState::SUCCESS;
        return TransactionResult::Commit;
    };
    const DatabaseReference record = _root.Child(teams_path).Child(teamIdToJoin);
    const Task<Snapshot> transaction = co_await record.RunTransaction(*this, join).Settled();
    const auto name = EnumName(outcome->state);
    if (!transaction.Succeeded()) {
        const bool isRefused = outcome->state == TeamsState::TEAMISFULLCAPACITY ||
                               outcome->state == TeamsState::JOINFAILED_REQUIREDLEVEL;
        if (isRefused) {
            Logger::LogColor(fmt::format("join team is handling abort state. team state is : {}", name),
                             "green");
            co_return outcome->state;
        }
        Logger::LogColor(
            fmt::format("join team exception occured.: Stack Trace: {}", transaction.ErrorText()), "red");
        co_return TeamsState::JOINFAILED_UNKNOWN;
    }
    Logger::LogColor(fmt::format("join team is successful.Team state: {}", name), "green");
    if (outcome->changedMembers) {
        AddToRegionalRecord(_root.Child(team_local_leaderboard_path), outcome->country, teamIdToJoin,
                            playerLevel, 1, "LocalTeamCapacityUpdate - Join");
    }
    co_return outcome->state;
}

Task<TeamsState> LeaveTeamCommand::Execute() {
    if (teamIdToLeave.empty()) co_return TeamsState::NONE;
    const int playerLevel = Player().level;
    auto outcome = std::make_shared<Outcome>();
    const auto leave = [teamId = teamIdToLeave, playerLevel, me = UserInfo::GetUserID(),
                        outcome](Json& value) {
        *outcome = {};
        std::optional<TeamInfo> team = ReadTeam(teamId, value);
        if (!team) return TransactionResult::Commit;
        outcome->country = team->TeamCountry;
        outcome->state = TeamsState::SUCCESS;
        const auto mine = std::ranges::find(team->Users, me, &TeamsEntry::ID);
        if (mine == team->Users.end()) return TransactionResult::Commit;
        outcome->changedMembers = true;
        if (team->Users.size() == 1) {
            outcome->deleted = true;
            value = Json();
            return TransactionResult::Commit;
        }
        const bool wasOwner = mine->IsOwner || team->TeamOwnerUID == me;
        team->Users.erase(mine);
        // The members stay highest level first, ties in the order of their keys.
        if (wasOwner) {
            for (TeamsEntry& member : team->Users) member.IsOwner = false;
            team->Users.front().IsOwner = true;
            team->TeamOwnerUID = team->Users.front().ID;
        }
        if (value.Contains(teams_team_score_path)) team->OrderValue -= playerLevel;
        value = team->ToDictionary();
        return TransactionResult::Commit;
    };
    try {
        const DatabaseReference record = TeamsManager::teamsRef.Child(teamIdToLeave);
        const Task<Snapshot> transaction = co_await record.RunTransaction(*this, leave).Settled();
        if (!transaction.Succeeded()) {
            Logger::LogColor(
                fmt::format("leave team exception occured.: Stack Trace: {}", transaction.ErrorText()),
                "red");
            co_return TeamsState::FAIL;
        }
        _deleted = outcome->deleted;
        if (outcome->changedMembers) LeaveLocalTeam(outcome->country, playerLevel);
        Logger::LogColor(fmt::format("leave team is successful.Team state: {}", EnumName(outcome->state)),
                         "green");
        co_return outcome->state;
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(fmt::format("Leaving team method exception.TeamID: {}.Exception: {}",
                                               teamIdToLeave, error.what()));
        co_return TeamsState::FAIL;
    }
}

Task<> LeaveTeamCommand::LeaveLocalTeam(std::string country, int playerLevel) {
    if (!_deleted) {
        co_await AddToRegionalRecord(TeamsManager::localTeamsRef, country, teamIdToLeave, -playerLevel, -1,
                                     "LocalTeamCapacityUpdate - Leave");
        co_return;
    }
    if (!country.empty()) TeamsManager::localTeamsRef.Child(country).Child(teamIdToLeave).Remove();
    TeamsManager::teamsMessagesRef.Child(teamIdToLeave).Remove();
}

Task<TeamsState> JoinTeamHandler::Execute() {
    const TeamsState joined = co_await Run(JoinTeamCommand(teamIdToJoin));
    if (joined != TeamsState::SUCCESS) co_return joined;
    const std::string previous = UserInfo::GetTeamId();
    if (!previous.empty() && previous != teamIdToJoin) {
        // The previous team no longer being there counts as having left it.
        const TeamsState left = co_await Run(LeaveTeamCommand(previous));
        if (left != TeamsState::SUCCESS && left != TeamsState::NONE) {
            co_await Run(LeaveTeamCommand(teamIdToJoin));
            co_return TeamsState::JOINFAILED_UNKNOWN;
        }
    }
    UserInfo::SetTeamId(teamIdToJoin);
    TeamsManager::SendJoinNotificationMessage();
    co_return TeamsState::SUCCESS;
}

Task<TeamsState> LeaveTeamHandler::Execute() {
    LeaveTeamCommand command(teamIdToLeave);
    if (co_await command.Execute() != TeamsState::SUCCESS) co_return TeamsState::LEAVETEAMFAILED;
    // A deleted team's chat goes with it.
    if (!command.DeletedTheTeam()) TeamsManager::SendLeftNotificationMessage();
    TeamsManager::RemoveHelpMessageOfUser(teamIdToLeave);
    UserInfo::SetTeamId("");
    co_return TeamsState::LEAVETEAMSUCCESSFUL;
}

}  // namespace Systems
