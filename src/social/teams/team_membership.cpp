#include "social/teams/team_membership.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/common/logger.h"
#include "core/record/player_data_state.h"
#include "engine/base/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "social/teams/team_changes.h"
#include "social/teams/teams_manager.h"

namespace Systems {
namespace {

using namespace GameConstants;

// A write that the server refuses is tried again on a fresh read: someone else changed the team first.
constexpr int kMostTries = 3;

// A team as it was read: the record, or nothing when it is gone or unreadable.
std::optional<TeamInfo> ReadTeam(const std::string& teamId, const Json& value) {
    if (!value.IsObject()) return std::nullopt;
    TeamInfo team;
    team.SetData(Snapshot(teamId, value));
    return team;
}

TeamsState Joined() {
    Logger::LogColor("join team is successful.Team state: SUCCESS", "green");
    return TeamsState::SUCCESS;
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
    const DatabaseReference record = _root.Child(teams_path).Child(teamIdToJoin);
    for (int tries = 0; tries < kMostTries; ++tries) {
        const Task<Snapshot> read = co_await record.Get().Settled();
        if (!read.Succeeded()) {
            Logger::LogColor(fmt::format("join team exception occured.: Stack Trace: {}", read.ErrorText()),
                             "red");
            co_return TeamsState::JOINFAILED_UNKNOWN;
        }
        const std::optional<TeamInfo> team = ReadTeam(teamIdToJoin, read.Result().Value());
        if (!team) co_return TeamsState::NONE;
        TeamsState state = TeamsState::NONE;
        if (team->RequiredLevel >= playerLevel)
            state = TeamsState::JOINFAILED_REQUIREDLEVEL;
        else if (read.Result().Child(teams_users_path).ChildCount() >= MAXTEAMCAPACITY)
            state = TeamsState::TEAMISFULLCAPACITY;
        if (state != TeamsState::NONE) {
            Logger::LogColor(
                fmt::format("join team is handling abort state. team state is : {}", EnumName(state)),
                "green");
            co_return state;
        }
        // A member already is counted once.
        if (team->FindUser(_member.ID)) co_return Joined();
        // The line in the chat goes with the join.
        const DatabaseReference line = _root.Child(teams_messages_path).Child(teamIdToJoin).Push();
        const Task<> write =
            co_await TeamChange(teamIdToJoin, read.Result().Value())
                .Set(fmt::format("{}/{}", teams_users_path, _member.ID), _member.ToDictionary())
                .Step(playerLevel, 1)
                .Also(fmt::format("/{}/{}/{}", teams_messages_path, teamIdToJoin, line.Key()),
                      TeamsManager::MembershipLine(teamIdToJoin, _member, true))
                .Write(_root)
                .Settled();
        if (write.Succeeded()) co_return Joined();
        if (!TeamChange::IsRefused(write)) {
            Logger::LogColor(fmt::format("join team exception occured.: Stack Trace: {}", write.ErrorText()),
                             "red");
            co_return TeamsState::JOINFAILED_UNKNOWN;
        }
    }
    Logger::LogColor("join team exception occured.: Stack Trace: the team kept changing", "red");
    co_return TeamsState::JOINFAILED_UNKNOWN;
}

Task<TeamsState> LeaveTeamCommand::Execute() {
    if (teamIdToLeave.empty()) co_return TeamsState::NONE;
    const std::string me = UserInfo::GetUserID();
    const DatabaseReference root = TeamsManager::GetTeamsRootReference();
    try {
        for (int tries = 0; tries < kMostTries; ++tries) {
            const Task<Snapshot> read = co_await TeamsManager::teamsRef.Child(teamIdToLeave).Get().Settled();
            if (!read.Succeeded()) {
                Logger::LogColor(
                    fmt::format("leave team exception occured.: Stack Trace: {}", read.ErrorText()), "red");
                co_return TeamsState::FAIL;
            }
            std::optional<TeamInfo> team = ReadTeam(teamIdToLeave, read.Result().Value());
            if (!team) co_return TeamsState::NONE;
            const auto mine = std::ranges::find(team->Users, me, &TeamsEntry::ID);
            if (mine == team->Users.end()) co_return TeamsState::SUCCESS;
            Task<> write;
            if (team->Users.size() == 1) {
                write = co_await TeamChange::Remove(root, teamIdToLeave, team->TeamCountry).Settled();
                _deleted = write.Succeeded();
            } else {
                // The score loses the level that the team counts for the player, which the rules can see.
                TeamChange change(teamIdToLeave, read.Result().Value());
                change.Set(fmt::format("{}/{}", teams_users_path, me), Json()).Step(-mine->OrderValue, -1);
                const TeamsEntry leaver = *mine;
                team->Users.erase(mine);
                // The members stay highest level first, ties in the order of their keys.
                if (team->TeamOwnerUID == me) {
                    const std::string& next = team->Users.front().ID;
                    change.Set(teams_team_owner_path, next)
                        .Set(fmt::format("{}/{}/{}", teams_users_path, next, teams_isOwner), true);
                }
                if (_announce) {
                    const DatabaseReference line = TeamsManager::teamsMessagesRef.Child(teamIdToLeave).Push();
                    change.Also(fmt::format("/{}/{}/{}", teams_messages_path, teamIdToLeave, line.Key()),
                                TeamsManager::MembershipLine(teamIdToLeave, leaver, false));
                }
                write = co_await change.Write(root).Settled();
            }
            if (write.Succeeded()) {
                Logger::LogColor("leave team is successful.Team state: SUCCESS", "green");
                co_return TeamsState::SUCCESS;
            }
            if (!TeamChange::IsRefused(write)) {
                Logger::LogColor(
                    fmt::format("leave team exception occured.: Stack Trace: {}", write.ErrorText()), "red");
                co_return TeamsState::FAIL;
            }
        }
        Logger::LogColor("leave team exception occured.: Stack Trace: the team kept changing", "red");
        co_return TeamsState::FAIL;
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(fmt::format("Leaving team method exception.TeamID: {}.Exception: {}",
                                               teamIdToLeave, error.what()));
        co_return TeamsState::FAIL;
    }
}

Task<TeamsState> JoinTeamHandler::Execute() {
    const TeamsState joined = co_await Run(JoinTeamCommand(teamIdToJoin));
    if (joined != TeamsState::SUCCESS) co_return joined;
    const std::string previous = UserInfo::GetTeamId();
    if (!previous.empty() && previous != teamIdToJoin) {
        // The previous team no longer being there counts as having left it.
        const TeamsState left = co_await Run(LeaveTeamCommand(previous));
        if (left != TeamsState::SUCCESS && left != TeamsState::NONE) {
            // The new team's chat, which has the join's line, has the leave's too.
            co_await Run(LeaveTeamCommand(teamIdToJoin, true));
            co_return TeamsState::JOINFAILED_UNKNOWN;
        }
    }
    UserInfo::SetTeamId(teamIdToJoin);
    co_return TeamsState::SUCCESS;
}

Task<TeamsState> LeaveTeamHandler::Execute() {
    // The line in the chat goes with the leave; a deleted team's chat goes with the team.
    if (co_await Run(LeaveTeamCommand(teamIdToLeave, true)) != TeamsState::SUCCESS)
        co_return TeamsState::LEAVETEAMFAILED;
    TeamsManager::RemoveHelpMessageOfUser(teamIdToLeave);
    UserInfo::SetTeamId("");
    co_return TeamsState::LEAVETEAMSUCCESSFUL;
}

}  // namespace Systems
