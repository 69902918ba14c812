/*
 * Runs the player's team actions against the database: membership changes, team lists and search,
 * chat lines, and lives given by team mates. Reads are mostly done here, while most writes go to
 * command and handler objects whose result is turned into a success or failure callback. Join,
 * leave and create first pass through SettleFirst, because the saved player record can still note
 * an earlier change that a kill cut short. That note, Player().teamChange, is shared with the
 * background loop in FinishTeamChange, so the two must not work on it together. The database
 * references have to be set before any read.
 */
#include "social/teams/teams_manager.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/connection/connection_state_manager.h"
#include "core/panels/generic_flying_text.h"
#include "core/record/player_data_state.h"
#include "core/record/record_ranges.h"
#include "core/record/save_manager.h"
#include "economy/lives/life_manager.h"
#include "engine/base/log.h"
#include "platform/device/clock.h"
#include "platform/device/kill_points.h"
#include "services/account/player_updates.h"
#include "services/setup/firebase_manager.h"
#include "social/chat/chat_commands.h"
#include "social/teams/team_membership.h"
#include "social/teams/team_queries.h"
#include "social/teams/team_updates.h"

namespace Systems {
namespace {

void Call(const std::function<void()>& action) {
    if (action) action();
}

// The success, or the failure as the player should hear of it.
void Settle(bool succeeded, TeamsState state, const TeamsManager::Action& success,
            const TeamsManager::Failed& failed) {
    // An empty callback is skipped on both paths. Only a failure is checked against the
    // connection, so a caller's specific state reaches the player only while online.
    if (succeeded) return Call(success);
    if (failed) failed(TeamsManager::GenerateTeamsErrorResponse(state));
}

// For commands that report plain SUCCESS. Unlike the overload above, it hands the failure state on
// as it came, without turning it into NETWORKFAILED when offline.
void Settle(TeamsState state, const TeamsManager::Action& success, const TeamsManager::Failed& failed) {
    if (state == TeamsState::SUCCESS) return Call(success);
    if (failed) failed(state);
}

}  // namespace

void TeamsManager::SetTeamsDatabaseReference(const DatabaseReference& root) {
    databaseRef = root;
    teamsRef = root.Child(GameConstants::teams_path);
    localTeamsRef = root.Child(GameConstants::team_local_leaderboard_path);
    teamsMessagesRef = root.Child(GameConstants::teams_messages_path);
    // The references are also kept by name, so this map has to be rebuilt together with them. The
    // local teams entry is filed under its own key constant, not under the path constant used to
    // reach it.
    teamsDBReferences = {{GameConstants::teams_path, teamsRef},
                         {GameConstants::local_teams_key, localTeamsRef},
                         {GameConstants::teams_messages_path, teamsMessagesRef}};
}

const std::map<std::string, DatabaseReference>& TeamsManager::GetTeamsDBReference() {
    // An empty map means that no root was set yet. If the backend has none either, the map is
    // returned empty and a later call tries again.
    if (teamsDBReferences.empty() && FirebaseManager::teamsDBReference)
        SetTeamsDatabaseReference(FirebaseManager::teamsDBReference);
    return teamsDBReferences;
}

Task<bool> TeamsManager::RemoveHelpMessageOfUser(std::string teamId) {
    // Copied before the wait, since the record may hold another request by the time the removal
    // ends.
    const std::string requestID = Player().lastLifeRequestMessageID;
    // Nothing to delete counts as success, so a caller can go on without checking for an open
    // request itself.
    if (teamId.empty() || requestID.empty()) co_return true;
    const Task<> removal = co_await teamsMessagesRef.Child(teamId).Child(requestID).Remove().Settled();
    if (!DBUtils::LogTaskCompletion(removal, "RemoveHelpMessageOfUser")) {
        GenericFlyingText::Show(CONNECTION_FAILED);
        co_return false;
    }
    // A newer request may have been stored meanwhile.
    if (Player().lastLifeRequestMessageID == requestID) {
        // The id and its amount go together: the amount counts the helps already paid out for this
        // one request, and CheckExtraLives pays only what exceeds it.
        Player().lastLifeRequestMessageID.clear();
        Player().lastLifeRequestCheckAmount = 0;
    }
    co_return true;
}

// Only builds the line and writes nothing. A member named Ann gives "Ann joined the team!" or "Ann
// left the team!", with her ID as the sender.
Json TeamsManager::MembershipLine(const std::string& teamId, const TeamsEntry& member, bool joins) {
    NotificationTeamMessageData line;
    line.Type = TeamMessage::NOTIFICATION_MESSAGE_TYPE;
    line.TeamID = teamId;
    line.Text = member.DisplayName + (joins ? " joined the team!" : " left the team!");
    line.Time = Clock::Now().Ticks();
    line.SenderID = member.ID;
    return line.ToDictionary();
}

const char* TeamsManager::FailureText(TeamsState state) {
    return state == TeamsState::FAIL ? TEAM_CHANGED : CONNECTION_FAILED;
}

TeamsState TeamsManager::GenerateTeamsErrorResponse(TeamsState state) {
    return ConnectionStateManager::IsOnline() ? state : TeamsState::NETWORKFAILED;
}

Task<bool> TeamsManager::SettleFirst() {
    if (Player().teamChange.kind.empty()) co_return true;
    // The background loop runs the same command, so it is stopped before this attempt to keep the
    // two from overlapping.
    _finishing.Stop();
    if (co_await Run(FinishTeamChangeCommand()) == TeamsState::SUCCESS) co_return true;
    // The change is still open, so the retries that were stopped above start again. The caller
    // gives up its own action meanwhile.
    _finishing = FinishTeamChange();
    co_return false;
}

Task<> TeamsManager::JoinTeam(std::string teamId, Action success, Failed failed) {
    if (!co_await SettleFirst()) co_return Settle(false, TeamsState::NETWORKFAILED, success, failed);
    // Either of two states means that the player is in the team; any other goes to the failure
    // callback.
    const TeamsState state = co_await Run(JoinTeamHandler(std::move(teamId)));
    Settle(state == TeamsState::SUCCESS || state == TeamsState::JOINSUCCESSFUL, state, success, failed);
}

Task<> TeamsManager::LeaveTeam(Action success, Failed failed) {
    if (!co_await SettleFirst()) co_return Settle(false, TeamsState::NETWORKFAILED, success, failed);
    // Out of the team already, once a leave that a kill cut short is finished.
    if (!HasOwnTeam()) co_return Call(success);
    const TeamsState state = co_await Run(LeaveTeamHandler(GetOwnTeamID()));
    Settle(state == TeamsState::LEAVETEAMSUCCESSFUL, state, success, failed);
}

Task<> TeamsManager::CreateNewTeam(std::string name, int requiredLevel, std::string description,
                                   std::string badge, Action success, Failed failed) {
    if (!co_await SettleFirst()) co_return Settle(false, TeamsState::NETWORKFAILED, success, failed);
    // A team made before a kill may have turned out to be the player's: one team is enough.
    if (HasOwnTeam()) co_return Settle(false, TeamsState::CREATENEWTEAMFAILED, success, failed);
    // The handler answers only yes or no, so every refusal is reported as CREATENEWTEAMFAILED, or
    // as NETWORKFAILED when offline.
    const bool created = co_await CreateTeamHandler::Instance()->Handle(
        std::move(name), requiredLevel, std::move(description), std::move(badge));
    Settle(created, TeamsState::CREATENEWTEAMFAILED, success, failed);
}

Task<> TeamsManager::GetTeamInfo(std::string teamId, Answer<std::optional<TeamInfo>> answer, Action failed) {
    const Task<Snapshot> read = co_await teamsRef.Child(teamId).Get().Settled();
    if (!DBUtils::LogTaskCompletion(read, "GetTeamInfo")) co_return Call(failed);
    std::optional<TeamInfo> team;
    if (read.Result().Exists()) {
        // A record that does not validate leaves the team empty but keeps the player's own team
        // ID. Only a record that is absent clears it, below.
        if (TeamInfo record; record.SetValidatedData(read.Result())) team = record;
    } else {
        if (teamId == GetOwnTeamID()) UserInfo::SetTeamId("");
        Log::Warning("Team {} does not exist.", teamId);
    }
    answer(team);
}

Task<> TeamsManager::ListTeams(Answer<std::vector<TeamInfo>> success, Action failed) {
    // The order is ascending by time stamp, so the last entries are the newest.
    const Query newest = teamsRef.OrderByChild(GameConstants::teams_team_timeStamp)
                             .LimitToLast(TeamsConstants::MAX_TEAM_LEADERBOARD_LIMIT);
    const Task<Snapshot> read = co_await newest.Get().Settled();
    if (!DBUtils::LogTaskCompletion(read, "GetTeamsList")) co_return Call(failed);
    // An empty result is treated as a failure, and teamsPagelist keeps the list from the previous
    // call.
    if (!read.Result().Exists()) {
        Call(failed);
        Log::Warning("Teams list data snapshot doesn't exits. Check the query.");
        co_return;
    }
    teamsPagelist = TeamUtils::ParseTeamDataList(read.Result());
    success(teamsPagelist);
}

Task<> TeamsManager::GetTeamMessages(std::string teamId, Answer<TeamMessages> answer) {
    const Task<Snapshot> read = co_await teamsMessagesRef.Child(teamId).Get().Settled();
    if (DBUtils::LogTaskCompletion(read, "GetTeamMessages") && answer)
        answer(ReadTeamMessages(read.Result()));
}

Task<> TeamsManager::SearchTeamsByName(std::string keyword, Answer<std::vector<TeamInfo>> answer,
                                       Action failed) {
    const auto found = co_await Run(SearchTeamCommand(keyword)).Settled();
    // Two things can go wrong: the search task itself may fail, or it may finish without a result
    // to dereference. Both end in the failure callback.
    if (found.Succeeded() && found.Result()) co_return answer(*found.Result());
    Call(failed);
}

void TeamsManager::UpdateTeamInfo(std::string teamId, int requiredLevel,
                                  std::optional<std::string> description, std::string badge) {
    TeamInfoUpdateCommand(std::move(teamId), requiredLevel, std::move(description), std::move(badge))
        .Execute();
}

Task<bool> TeamsManager::UpdatePlayerName(std::string newName) {
    co_return co_await Run(PlayerNameUpdateCommand(std::move(newName)));
}

Task<> TeamsManager::SendPlayerTeamMessage(std::string text, Action success, Failed failed) {
    Settle(co_await Run(SendPlayerMessageCommand(GetOwnTeamID(), std::move(text), UserInfo::GetUserID(),
                                                 UserInfo::GetPlayerName())),
           success, failed);
}

Task<> TeamsManager::SendHelpTeamMessage(Action success, Failed failed) {
    Settle(co_await Run(SendHelpMessageCommand(GetOwnTeamID(), HELP_REQUEST_TEXT, UserInfo::GetUserID(),
                                               UserInfo::GetPlayerName(), 0)),
           success, failed);
}

Task<> TeamsManager::HelpTeamMate(std::string messageId, Action success, Failed failed) {
    Settle(co_await Run(HelpMessageHelpingTeamMateCommand(std::move(messageId))), success, failed);
}

// Picks up a change noted in the record before the last shutdown. With no change noted, the loop
// ends at once.
void TeamsManager::Start() {
    _finishing = FinishTeamChange();
}

void TeamsManager::TakeOverTeam() {
    if (!HasOwnTeam()) return;
    // Replaces whatever change was noted before. It is saved before the work starts, so that Start
    // can resume it after a kill.
    Player().teamChange = {.kind = PendingTeamChange::kTakeOver, .teamId = GetOwnTeamID()};
    SaveManager::SaveGameState();
    if (!_finishing.IsRunning()) _finishing = FinishTeamChange();
}

Task<> TeamsManager::NoteLogin() {
    const std::string login = UserInfo::GetProviderUserId();
    // Without a team, a linked login or a database reference there is no entry to write to. A
    // failed write is only logged.
    if (!HasOwnTeam() || login.empty() || !teamsRef) co_return;
    const DatabaseReference entry =
        teamsRef.Child(GetOwnTeamID()).Child(GameConstants::teams_users_path).Child(UserInfo::GetUserID());
    // The rules take it only into an entry that is there.
    DBUtils::LogTaskCompletion(co_await entry.Child(GameConstants::LoginPath).Set(login).Settled(),
                               "TeamMemberLogin");
}

Task<> TeamsManager::FinishTeamChange() {
    const auto isUnderWay = [] { return !Player().teamChange.kind.empty(); };
    while (isUnderWay()) {
        // The command needs both a user ID and the database root, and at start-up either may still
        // be missing.
        co_await Until([] { return !UserInfo::GetUserID().empty() && GetTeamsRootReference(); });
        if (co_await Run(FinishTeamChangeCommand()) == TeamsState::SUCCESS) co_return;
        // Any result but SUCCESS waits here for five seconds. The loop then looks at the record
        // again and stops if the change has been settled elsewhere.
        co_await Seconds(kRetrySeconds);
    }
}

Task<> TeamsManager::CheckExtraLives() {
    const std::string requestId = Player().lastLifeRequestMessageID;
    if (requestId.empty() || !HasOwnTeam()) co_return;
    const DatabaseReference count = teamsMessagesRef.Child(GetOwnTeamID())
                                        .Child(requestId)
                                        .Child(GameConstants::teams_messages_currentHelpCount_path);
    const Task<Snapshot> read = co_await count.Get().Settled();
    // A failed read says nothing about the request, which keeps its helps and its cooldown.
    if (!DBUtils::LogTaskCompletion(read, "CheckExtraLives")) co_return;
    // The request may have been removed or replaced during the read, and its count must not be
    // paid out against another request's amount.
    if (Player().lastLifeRequestMessageID != requestId || !read.Result().Value().IsInteger()) co_return;
    // A count from the database, which any team member can write.
    const int64_t helps = std::clamp<int64_t>(read.Result().Value().AsInt64(), 0, RecordRanges::kMostAmount);
    const int checked = Player().lastLifeRequestCheckAmount;
    // Only helps beyond those already paid count. With 5 helps and 2 checked, 3 lives are added; a
    // count that has dropped to 1 adds nothing and takes nothing back.
    if (helps < 1 || checked >= helps) co_return;
    // Helps raise the stock up to its limit and never take away what prizes put above it.
    LifeManager::SetExtraLivesCount(static_cast<int>(Player().extraLife + (helps - checked)));
    // Remembers the total, not the difference, so a second call with the count still at 5 finds 5
    // checked and adds nothing.
    Player().lastLifeRequestCheckAmount = static_cast<int>(helps);
    KillPoints::Pass("help");
}

}  // namespace Systems
