#include "social/teams/team_membership.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "platform/device/kill_points.h"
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

// Keeps the change under way, or that none is, on the disk before anything follows from it.
void NoteTeamChange(TeamChange change) {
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

// A join that the team's record turned down, which a transaction aborts.
bool IsRefusal(TeamsState state) {
    return state == TeamsState::TEAMISFULLCAPACITY || state == TeamsState::JOINFAILED_REQUIREDLEVEL;
}

// Whether a change of the team's members committed. A refusal and a failure are logged alike for every
// change.
bool Committed(const Task<Snapshot>& transaction, std::string_view change, TeamsState state) {
    if (transaction.Succeeded()) {
        Log::Info("The team's {} committed: {}", change, EnumName(state));
    } else if (IsRefusal(state)) {
        Log::Info("The team's {} was refused: {}", change, EnumName(state));
    } else {
        Log::Warning("The team's {} failed: {}", change, transaction.ErrorText());
    }
    return transaction.Succeeded();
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
    CreateNewTeamCommand command(std::move(teamName), requiredLevel, std::move(description),
                                 std::move(teamBadge));
    NoteTeamChange({.kind = TeamChange::kCreate, .teamId = command.Team().ID});
    const bool created = co_await command.Execute();
    if (created) {
        KillPoints::Pass("team");
        PayForTeam();
    }
    NoteTeamChange({});
    co_return created;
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
    if (!Committed(transaction, "join", outcome->state))
        co_return IsRefusal(outcome->state) ? outcome->state : TeamsState::JOINFAILED_UNKNOWN;
    if (outcome->changedMembers) {
        KillPoints::Pass("team");
        co_await AddToRegionalRecord(_root.Child(team_local_leaderboard_path), outcome->country, teamIdToJoin,
                                     playerLevel, 1, "LocalTeamCapacityUpdate - Join");
    }
    co_return outcome->state;
}

LeaveTeamCommand::LeaveTeamCommand(std::string teamId)
    : LeaveTeamCommand(std::move(teamId), TeamsManager::GetTeamsRootReference(),
                       TeamsEntry(UserInfo::GetUserID(), UserInfo::GetPlayerName(), Player().level, false)) {}

LeaveTeamCommand::LeaveTeamCommand(std::string teamId, DatabaseReference root, TeamsEntry member)
    : teamIdToLeave(std::move(teamId)), _root(std::move(root)), _member(std::move(member)) {}

Task<TeamsState> LeaveTeamCommand::Execute() {
    if (teamIdToLeave.empty()) co_return TeamsState::NONE;
    const int playerLevel = _member.OrderValue;
    auto outcome = std::make_shared<Outcome>();
    const auto leave = [teamId = teamIdToLeave, playerLevel, me = _member.ID, outcome](Json& value) {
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
    const DatabaseReference record = _root.Child(teams_path).Child(teamIdToLeave);
    const Task<Snapshot> transaction = co_await record.RunTransaction(*this, leave).Settled();
    if (!Committed(transaction, "leave", outcome->state)) co_return TeamsState::FAIL;
    _deleted = outcome->deleted;
    if (outcome->changedMembers) {
        KillPoints::Pass("team");
        co_await LeaveLocalTeam(outcome->country);
    }
    co_return outcome->state;
}

Task<> LeaveTeamCommand::LeaveLocalTeam(std::string country) {
    const DatabaseReference regionalRecords = _root.Child(team_local_leaderboard_path);
    if (!_deleted) {
        co_await AddToRegionalRecord(regionalRecords, country, teamIdToLeave, -_member.OrderValue, -1,
                                     "LocalTeamCapacityUpdate - Leave");
        co_return;
    }
    // Both go before the leave counts as done, so that nothing of the team is left behind.
    if (!country.empty())
        DBUtils::LogTaskCompletion(
            co_await regionalRecords.Child(country).Child(teamIdToLeave).Remove().Settled(),
            "RemoveTeam - Regional");
    DBUtils::LogTaskCompletion(
        co_await _root.Child(teams_messages_path).Child(teamIdToLeave).Remove().Settled(),
        "RemoveTeam - Messages");
}

Task<TeamsState> JoinTeamHandler::Execute() {
    const std::string previous = UserInfo::GetTeamId();
    NoteTeamChange({.kind = TeamChange::kJoin, .teamId = teamIdToJoin, .leftTeamId = previous});
    const TeamsState joined = co_await Run(JoinTeamCommand(teamIdToJoin));
    if (joined != TeamsState::SUCCESS) {
        NoteTeamChange({});
        co_return joined;
    }
    if (!previous.empty() && previous != teamIdToJoin) {
        // The previous team no longer being there counts as having left it.
        const TeamsState left = co_await Run(LeaveTeamCommand(previous));
        if (left != TeamsState::SUCCESS && left != TeamsState::NONE) {
            co_await Run(LeaveTeamCommand(teamIdToJoin));
            NoteTeamChange({});
            co_return TeamsState::JOINFAILED_UNKNOWN;
        }
    }
    UserInfo::SetTeamId(teamIdToJoin);
    NoteTeamChange({});
    TeamsManager::SendJoinNotificationMessage();
    co_return TeamsState::SUCCESS;
}

Task<TeamsState> LeaveTeamHandler::Execute() {
    NoteTeamChange({.kind = TeamChange::kLeave, .teamId = teamIdToLeave});
    LeaveTeamCommand command(teamIdToLeave);
    if (co_await command.Execute() != TeamsState::SUCCESS) {
        NoteTeamChange({});
        co_return TeamsState::LEAVETEAMFAILED;
    }
    // A deleted team's chat goes with it.
    if (!command.DeletedTheTeam()) TeamsManager::SendLeftNotificationMessage();
    TeamsManager::RemoveHelpMessageOfUser(teamIdToLeave);
    UserInfo::SetTeamId("");
    NoteTeamChange({});
    co_return TeamsState::LEAVETEAMSUCCESSFUL;
}

Task<TeamsState> FinishTeamChangeCommand::Execute() {
    const TeamChange change = Player().teamChange;
    if (change.kind.empty()) co_return TeamsState::SUCCESS;
    const std::string me = UserInfo::GetUserID();
    const Task<Snapshot> read = co_await TeamsNode(teams_path).Child(change.teamId).Get().Settled();
    if (me.empty() || !DBUtils::LogTaskCompletion(read, "FinishTeamChange"))
        co_return TeamsState::NETWORKFAILED;
    const bool isListed = read.Result().Child(teams_users_path).HasChild(me);
    std::vector<std::string> counted = {change.teamId};
    if (change.kind == TeamChange::kCreate && isListed) {
        UserInfo::SetTeamId(change.teamId);
        PayForTeam();
    } else if (change.kind == TeamChange::kJoin && isListed) {
        const bool leavesOne = !change.leftTeamId.empty() && change.leftTeamId != change.teamId;
        if (leavesOne) {
            const TeamsState left = co_await Run(LeaveTeamCommand(change.leftTeamId));
            if (left != TeamsState::SUCCESS && left != TeamsState::NONE) co_return TeamsState::NETWORKFAILED;
            counted.push_back(change.leftTeamId);
        }
        UserInfo::SetTeamId(change.teamId);
    } else if (change.kind == TeamChange::kTakeOver && !isListed) {
        const TeamsState joined = co_await Run(JoinTeamCommand(change.teamId));
        if (joined == TeamsState::JOINFAILED_UNKNOWN) co_return TeamsState::NETWORKFAILED;
        UserInfo::SetTeamId(joined == TeamsState::SUCCESS ? change.teamId : "");
    } else if (change.kind == TeamChange::kLeave) {
        if (isListed && co_await Run(LeaveTeamCommand(change.teamId)) != TeamsState::SUCCESS)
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

// The regional record counts the members and the score of its team as the team's record has them, or goes
// with a team that is gone.
Task<bool> FinishTeamChangeCommand::SetRegionalRecord(std::string teamId) {
    const Task<Snapshot> read = co_await TeamsNode(teams_path).Child(teamId).Get().Settled();
    if (!DBUtils::LogTaskCompletion(read, "FinishTeamChange")) co_return false;
    const Snapshot team = read.Result();
    if (!team.Exists()) {
        // Its region is no longer written anywhere: a last member's is most likely the player's own.
        const std::string country = UserInfo::GetCountryCode();
        const DatabaseReference regional =
            TeamsNode(team_local_leaderboard_path).Child(country).Child(teamId);
        const bool isGone = country.empty() || DBUtils::LogTaskCompletion(
                                                   co_await regional.Remove().Settled(), "FinishTeamChange");
        co_return isGone&& DBUtils::LogTaskCompletion(
            co_await TeamsNode(teams_messages_path).Child(teamId).Remove().Settled(), "FinishTeamChange");
    }
    const Json country = team.Child(teams_team_country).Value();
    if (!country.IsString() || country.AsString().empty()) co_return true;
    const Json score = team.Child(teams_team_score_path).Value();
    const auto members = static_cast<int64_t>(team.Child(teams_users_path).ChildCount());
    const auto count = [score, members](Json& value) {
        if (!value.IsObject()) return TransactionResult::Commit;  // None to count with.
        if (score.IsInteger()) value.Set(teams_team_score_path, score);
        value.Set(teams_team_capacity, members);
        return TransactionResult::Commit;
    };
    const DatabaseReference regional =
        TeamsNode(team_local_leaderboard_path).Child(country.AsString()).Child(teamId);
    co_return DBUtils::LogTaskCompletion(co_await regional.RunTransaction(*this, count).Settled(),
                                         "FinishTeamChange");
}

}  // namespace Systems
