#include "social/teams/team_membership.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "platform/device/kill_points.h"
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

// Keeps the change under way, or that none is, on the disk before anything follows from it.
void NoteTeamChange(PendingTeamChange change) {
    Player().teamChange = std::move(change);
    SaveManager::SaveGameState();
}

// The price of a team, paid once it is made.
void PayForTeam() {
    DataManager::SaveToPlayerState(PlayerDataType::coin, Player().coin - TeamsConstants::CREATE_TEAM_COST);
}

DatabaseReference TeamsNode(const char* node) {
    return TeamsManager::GetTeamsRootReference().Child(node);
}

// A join that the team's record turns down, which is no failure of the connection.
bool IsRefusal(TeamsState state) {
    return state == TeamsState::TEAMISFULLCAPACITY || state == TeamsState::JOINFAILED_REQUIREDLEVEL;
}

// How a change of the team's members ended, logged alike for every change.
TeamsState Ended(std::string_view change, TeamsState state, std::string_view error = {}) {
    if (!error.empty()) {
        Log::Warning("The team's {} failed: {}", change, error);
    } else if (IsRefusal(state)) {
        Log::Info("The team's {} was refused: {}", change, EnumName(state));
    } else {
        Log::Info("The team's {} is done: {}", change, EnumName(state));
    }
    return state;
}

// The entry that the player's login wrote in the team on another device, taken over in one write: the
// player's own in its place, owner where it was, the count kept and the score moved by the two levels.
// NONE when the team has no such entry, or is gone.
Task<TeamsState> TakeOverEntry(std::string teamId) {
    const std::string login = UserInfo::GetProviderUserId();
    if (login.empty()) co_return TeamsState::NONE;
    const DatabaseReference root = TeamsManager::GetTeamsRootReference();
    for (int tries = 0; tries < kMostTries; ++tries) {
        const Task<Snapshot> read = co_await root.Child(teams_path).Child(teamId).Get().Settled();
        if (!read.Succeeded()) co_return Ended("take-over", TeamsState::JOINFAILED_UNKNOWN, read.ErrorText());
        const std::optional<TeamInfo> team = ReadTeam(teamId, read.Result().Value());
        if (!team) co_return Ended("take-over", TeamsState::NONE);
        TeamsEntry mine = TeamsEntry::Own(false);
        if (team->FindUser(mine.ID)) co_return Ended("take-over", TeamsState::SUCCESS);
        const auto old = std::ranges::find(team->Users, login, &TeamsEntry::Login);
        // A team that the player's level no longer reaches is joined no more than it is taken over.
        if (old == team->Users.end() || team->RequiredLevel >= mine.OrderValue)
            co_return Ended("take-over", TeamsState::NONE);
        mine.IsOwner = team->TeamOwnerUID == old->ID;
        mine.PreviousID = old->ID;
        TeamChange change(teamId, read.Result().Value());
        change.Set(fmt::format("{}/{}", teams_users_path, mine.ID), mine.ToDictionary())
            .Set(fmt::format("{}/{}", teams_users_path, old->ID), Json())
            .Step(mine.OrderValue - old->OrderValue, 0);
        if (mine.IsOwner) change.Set(teams_team_owner_path, mine.ID);
        const Task<> write = co_await change.Write(root).Settled();
        if (write.Succeeded()) {
            KillPoints::Pass("team");
            co_return Ended("take-over", TeamsState::SUCCESS);
        }
        if (!TeamChange::IsRefused(write))
            co_return Ended("take-over", TeamsState::JOINFAILED_UNKNOWN, write.ErrorText());
    }
    co_return Ended("take-over", TeamsState::JOINFAILED_UNKNOWN, "the team kept changing");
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
    CreateNewTeamCommand command(std::move(teamName), requiredLevel, std::move(description),
                                 std::move(teamBadge));
    NoteTeamChange({.kind = PendingTeamChange::kCreate, .teamId = command.Team().ID});
    const bool created = co_await command.Execute();
    if (created) {
        KillPoints::Pass("team");
        PayForTeam();
    }
    NoteTeamChange({});
    co_return created;
}

JoinTeamCommand::JoinTeamCommand(std::string teamId)
    : JoinTeamCommand(std::move(teamId), TeamsManager::GetTeamsRootReference(), TeamsEntry::Own(false)) {}

JoinTeamCommand::JoinTeamCommand(std::string teamId, DatabaseReference root, TeamsEntry member)
    : teamIdToJoin(std::move(teamId)), _root(std::move(root)), _member(std::move(member)) {}

Task<TeamsState> JoinTeamCommand::Execute() {
    const int playerLevel = _member.OrderValue;
    const DatabaseReference record = _root.Child(teams_path).Child(teamIdToJoin);
    for (int tries = 0; tries < kMostTries; ++tries) {
        const Task<Snapshot> read = co_await record.Get().Settled();
        if (!read.Succeeded()) co_return Ended("join", TeamsState::JOINFAILED_UNKNOWN, read.ErrorText());
        const std::optional<TeamInfo> team = ReadTeam(teamIdToJoin, read.Result().Value());
        if (!team) co_return Ended("join", TeamsState::NONE);
        if (team->RequiredLevel >= playerLevel) co_return Ended("join", TeamsState::JOINFAILED_REQUIREDLEVEL);
        if (read.Result().Child(teams_users_path).ChildCount() >= MAXTEAMCAPACITY)
            co_return Ended("join", TeamsState::TEAMISFULLCAPACITY);
        // A member already is counted once.
        if (team->FindUser(_member.ID)) co_return Ended("join", TeamsState::SUCCESS);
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
        if (write.Succeeded()) {
            KillPoints::Pass("team");
            co_return Ended("join", TeamsState::SUCCESS);
        }
        if (!TeamChange::IsRefused(write))
            co_return Ended("join", TeamsState::JOINFAILED_UNKNOWN, write.ErrorText());
    }
    co_return Ended("join", TeamsState::JOINFAILED_UNKNOWN, "the team kept changing");
}

Task<TeamsState> LeaveTeamCommand::Execute() {
    if (teamIdToLeave.empty()) co_return TeamsState::NONE;
    const std::string me = UserInfo::GetUserID();
    const DatabaseReference root = TeamsManager::GetTeamsRootReference();
    try {
        for (int tries = 0; tries < kMostTries; ++tries) {
            const Task<Snapshot> read = co_await root.Child(teams_path).Child(teamIdToLeave).Get().Settled();
            if (!read.Succeeded()) co_return Ended("leave", TeamsState::FAIL, read.ErrorText());
            std::optional<TeamInfo> team = ReadTeam(teamIdToLeave, read.Result().Value());
            if (!team) co_return Ended("leave", TeamsState::NONE);
            const auto mine = std::ranges::find(team->Users, me, &TeamsEntry::ID);
            if (mine == team->Users.end()) co_return Ended("leave", TeamsState::SUCCESS);
            Task<> write;
            if (team->Users.size() == 1) {
                // The team goes with its regional record and its chat, so that nothing of it is left behind.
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
                    const DatabaseReference line =
                        root.Child(teams_messages_path).Child(teamIdToLeave).Push();
                    change.Also(fmt::format("/{}/{}/{}", teams_messages_path, teamIdToLeave, line.Key()),
                                TeamsManager::MembershipLine(teamIdToLeave, leaver, false));
                }
                write = co_await change.Write(root).Settled();
            }
            if (write.Succeeded()) {
                KillPoints::Pass("team");
                co_return Ended("leave", TeamsState::SUCCESS);
            }
            if (!TeamChange::IsRefused(write)) co_return Ended("leave", TeamsState::FAIL, write.ErrorText());
        }
        co_return Ended("leave", TeamsState::FAIL, "the team kept changing");
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(fmt::format("Leaving team method exception.TeamID: {}.Exception: {}",
                                               teamIdToLeave, error.what()));
        co_return TeamsState::FAIL;
    }
}

Task<TeamsState> JoinTeamHandler::Execute() {
    const std::string previous = UserInfo::GetTeamId();
    NoteTeamChange({.kind = PendingTeamChange::kJoin, .teamId = teamIdToJoin, .leftTeamId = previous});
    const TeamsState joined = co_await Run(JoinTeamCommand(teamIdToJoin));
    if (joined != TeamsState::SUCCESS) {
        NoteTeamChange({});
        co_return joined;
    }
    if (!previous.empty() && previous != teamIdToJoin) {
        // The previous team no longer being there counts as having left it.
        const TeamsState left = co_await Run(LeaveTeamCommand(previous));
        if (left != TeamsState::SUCCESS && left != TeamsState::NONE) {
            // The new team's chat, which has the join's line, has the leave's too.
            co_await Run(LeaveTeamCommand(teamIdToJoin, true));
            NoteTeamChange({});
            co_return TeamsState::JOINFAILED_UNKNOWN;
        }
    }
    UserInfo::SetTeamId(teamIdToJoin);
    NoteTeamChange({});
    co_return TeamsState::SUCCESS;
}

Task<TeamsState> LeaveTeamHandler::Execute() {
    NoteTeamChange({.kind = PendingTeamChange::kLeave, .teamId = teamIdToLeave});
    // The line in the chat goes with the leave; a deleted team's chat goes with the team.
    if (co_await Run(LeaveTeamCommand(teamIdToLeave, true)) != TeamsState::SUCCESS) {
        NoteTeamChange({});
        co_return TeamsState::LEAVETEAMFAILED;
    }
    TeamsManager::RemoveHelpMessageOfUser(teamIdToLeave);
    UserInfo::SetTeamId("");
    NoteTeamChange({});
    co_return TeamsState::LEAVETEAMSUCCESSFUL;
}

Task<TeamsState> FinishTeamChangeCommand::Execute() {
    const PendingTeamChange change = Player().teamChange;
    if (change.kind.empty()) co_return TeamsState::SUCCESS;
    const std::string me = UserInfo::GetUserID();
    const Task<Snapshot> read = co_await TeamsNode(teams_path).Child(change.teamId).Get().Settled();
    if (me.empty() || !DBUtils::LogTaskCompletion(read, "FinishTeamChange"))
        co_return TeamsState::NETWORKFAILED;
    const bool isListed = read.Result().Child(teams_users_path).HasChild(me);
    std::vector<std::string> counted = {change.teamId};
    if (change.kind == PendingTeamChange::kCreate && isListed) {
        UserInfo::SetTeamId(change.teamId);
        PayForTeam();
    } else if (change.kind == PendingTeamChange::kJoin && isListed) {
        const bool leavesOne = !change.leftTeamId.empty() && change.leftTeamId != change.teamId;
        if (leavesOne) {
            const TeamsState left = co_await Run(LeaveTeamCommand(change.leftTeamId));
            if (left != TeamsState::SUCCESS && left != TeamsState::NONE) co_return TeamsState::NETWORKFAILED;
            counted.push_back(change.leftTeamId);
        }
        UserInfo::SetTeamId(change.teamId);
    } else if (change.kind == PendingTeamChange::kTakeOver && !isListed) {
        // In place of the other device's entry where it was written under the player's login; else beside it.
        TeamsState joined = co_await TakeOverEntry(change.teamId);
        if (joined == TeamsState::NONE) joined = co_await Run(JoinTeamCommand(change.teamId));
        if (joined == TeamsState::JOINFAILED_UNKNOWN) co_return TeamsState::NETWORKFAILED;
        UserInfo::SetTeamId(joined == TeamsState::SUCCESS ? change.teamId : "");
    } else if (change.kind == PendingTeamChange::kLeave) {
        // Made again as the player asked for it, with its line in the chat.
        if (isListed && co_await Run(LeaveTeamCommand(change.teamId, true)) != TeamsState::SUCCESS)
            co_return TeamsState::NETWORKFAILED;
        // The life request goes with the player, also when the leave was made before the kill.
        co_await TeamsManager::RemoveHelpMessageOfUser(change.teamId);
        UserInfo::SetTeamId("");
    }
    // The counts follow when they can: what the player is a member of is settled either way.
    for (const std::string& team : counted) co_await SetRegionalRecord(team);
    Log::Info("The team's {} of {} is settled, and the record's team is '{}'", change.kind, change.teamId,
              UserInfo::GetTeamId());
    NoteTeamChange({});
    co_return TeamsState::SUCCESS;
}

// The regional record of a team that the player is in takes the team's score and count, in the one form the
// rules take from a member: each equal to the team's own. A team that is gone takes its regional record and
// chat with it, which anyone may remove. A team that the player is not in is its members' to keep.
Task<bool> FinishTeamChangeCommand::SetRegionalRecord(std::string teamId) {
    const Task<Snapshot> read = co_await TeamsNode(teams_path).Child(teamId).Get().Settled();
    if (!DBUtils::LogTaskCompletion(read, "FinishTeamChange")) co_return false;
    const Snapshot team = read.Result();
    if (!team.Exists()) {
        // Its region is no longer written anywhere: a last member's is most likely the player's own.
        Json paths = Json::Object({{fmt::format("/{}/{}", teams_messages_path, teamId), Json()}});
        const std::string country = UserInfo::GetCountryCode();
        if (!country.empty())
            paths.Set(fmt::format("/{}/{}/{}", team_local_leaderboard_path, country, teamId), Json());
        co_return DBUtils::LogTaskCompletion(
            co_await TeamsManager::GetTeamsRootReference().Update(paths).Settled(), "FinishTeamChange");
    }
    if (!team.Child(teams_users_path).HasChild(UserInfo::GetUserID())) co_return true;
    const Json country = team.Child(teams_team_country).Value();
    if (!country.IsString() || country.AsString().empty()) co_return true;
    const DatabaseReference regional =
        TeamsNode(team_local_leaderboard_path).Child(country.AsString()).Child(teamId);
    // The rules make no regional record from two of its fields.
    const Task<Snapshot> stored = co_await regional.Get().Settled();
    if (!DBUtils::LogTaskCompletion(stored, "FinishTeamChange")) co_return false;
    if (!stored.Result().Exists()) co_return true;
    Json counts = Json::Object();
    const Json score = team.Child(teams_team_score_path).Value();
    const Json members = team.Child(teams_team_members).Value();
    if (score.IsInteger()) counts.Set(teams_team_score_path, score);
    // A team made before the count is counted at its next join or leave.
    if (members.IsInteger()) counts.Set(teams_team_capacity, members);
    if (counts.Size() == 0) co_return true;
    // Refused when the team changed meanwhile: that change stepped the record with it.
    co_return DBUtils::LogTaskCompletion(co_await regional.Update(counts).Settled(), "FinishTeamChange");
}

}  // namespace Systems
