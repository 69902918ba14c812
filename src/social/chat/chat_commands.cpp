/*
 * Sends chat messages and help to the team's place in the database, and reads its messages back.
 * The sending commands share one Execute: it has the subclass build the message, fills in the
 * common fields, pushes it and calls OnWritten once the write has succeeded. Helping a team-mate
 * reads the request first and then updates it in place. GetTeamMessagesCommand reads the list
 * once, then listens, and passes both kinds of result through Deliver to the same callback.
 */
#include "social/chat/chat_commands.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/common/time_utility.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"
#include "social/records/team_utils.h"
#include "social/teams/team_changes.h"
#include "social/teams/teams_manager.h"

namespace Systems {
namespace {

using namespace GameConstants;

int64_t LocalTicksNow() {
    return Clock::Now().Ticks();
}

}  // namespace

SendMessageCommand::SendMessageCommand(std::string type, std::string teamId, std::string text)
    : _type(std::move(type)), _teamId(std::move(teamId)), _text(std::move(text)) {}

Task<TeamsState> SendMessageCommand::Execute() {
    if (_teamId.empty()) co_return TeamsState::NONE;
    try {
        // Build supplies the subclass's own fields; the shared ones are set afterwards, so type,
        // team, text and time from a Build would be overwritten.
        const std::shared_ptr<TeamMessage> message = Build();
        message->Type = _type;
        message->TeamID = _teamId;
        message->Text = _text;
        message->Time = LocalTicksNow();
        const DatabaseReference place = TeamsManager::teamsMessagesRef.Child(_teamId).Push();
        const Task<> write = co_await place.Set(message->ToDictionary()).Settled();
        if (!DBUtils::LogTaskCompletion(write, OperationName()))
            co_return TeamChange::IsRefused(write) ? TeamsState::FAIL : TeamsState::NETWORKFAILED;
        OnWritten(place.Key());
        co_return TeamsState::SUCCESS;
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(fmt::format("{} exception", OperationName()), error);
        co_return TeamsState::NETWORKFAILED;
    }
}

SendPlayerMessageCommand::SendPlayerMessageCommand(std::string teamId, std::string text, std::string senderId,
                                                   std::string senderName)
    : SendMessageCommand(TeamMessage::PLAYER_MESSAGE_TYPE, std::move(teamId), std::move(text)),
      _senderId(std::move(senderId)),
      _senderName(std::move(senderName)) {}

std::shared_ptr<TeamMessage> SendPlayerMessageCommand::Build() const {
    auto message = std::make_shared<PlayerTeamMessageData>();
    message->SenderID = _senderId;
    message->SenderName = _senderName;
    return message;
}

SendHelpMessageCommand::SendHelpMessageCommand(std::string teamId, std::string text, std::string senderId,
                                               std::string senderName, int currentHelpCount)
    : SendPlayerMessageCommand(std::move(teamId), std::move(text), std::move(senderId),
                               std::move(senderName)),
      _currentHelpCount(currentHelpCount) {
    // The base constructor has set the player message type; it must be replaced before Execute
    // copies _type into the message.
    _type = TeamMessage::HELP_MESSAGE_TYPE;
}

std::shared_ptr<TeamMessage> SendHelpMessageCommand::Build() const {
    auto message = std::make_shared<HelpTeamMessageData>();
    message->SenderID = _senderId;
    message->SenderName = _senderName;
    message->CurrentHelpCount = _currentHelpCount;
    return message;
}

void SendHelpMessageCommand::OnWritten(const std::string& key) {
    // The new request is tracked whether or not the old one could be deleted, so that its helps count and
    // its cooldown runs; a failed deletion has its own toast.
    TeamsManager::RemoveHelpMessageOfUser(_teamId);
    Player().lastLifeRequestMessageID = key;
    // The new request starts with no help counted, and the time saved below is what the chat panel
    // measures its cooldown from.
    Player().lastLifeRequestCheckAmount = 0;
    Player().lastLifeRequestTime = TimeUtility::DateTimeToString(Clock::Now());
}

HelpMessageHelpingTeamMateCommand::HelpMessageHelpingTeamMateCommand(std::string messageId)
    : _message(TeamsManager::teamsMessagesRef.Child(UserInfo::GetTeamId()).Child(messageId)) {}

// The count goes up on the server, so that helpers at once are all counted, and the helper's id goes in
// beside it: the rules take the one with the other, once for each helper.
Task<TeamsState> HelpMessageHelpingTeamMateCommand::Execute() {
    const std::string helper = UserInfo::GetUserID();
    if (helper.empty()) co_return TeamsState::NONE;
    try {
        const Task<Snapshot> read = co_await _message.Get().Settled();
        if (!DBUtils::LogTaskCompletion(read, "helpmessage-teammate")) co_return TeamsState::NETWORKFAILED;
        if (!read.Result().Exists()) co_return TeamsState::NONE;  // Gone: nothing is written.
        HelpTeamMessageData message;
        // A record that cannot be read as a request and a helper who is already listed both end as
        // FAIL, before anything is written.
        if (!message.FromDictionary(read.Result().Value()) || message.HasHelped(helper))
            co_return TeamsState::FAIL;
        // The helper's ID is part of the path, so the update adds one child and leaves the other
        // helpers' entries alone. If two helpers both read a count of 2, their increments still
        // bring it to 4.
        const Json help =
            Json::Object({{teams_messages_currentHelpCount_path, ServerIncrement(1)},
                          {fmt::format("{}/{}", teams_messages_helpingUsersIDs_path, helper), helper}});
        const Task<> write = co_await _message.Update(help).Settled();
        if (DBUtils::LogTaskCompletion(write, "helpmessage-teammate")) co_return TeamsState::SUCCESS;
        // Refused: helped meanwhile, or no longer a request of the player's team.
        co_return TeamChange::IsRefused(write) ? TeamsState::FAIL : TeamsState::NETWORKFAILED;
    } catch (const std::exception& error) {
        AnalyticsManager::LogError("HelpMessageHelpingTeamMateCommand exception", error);
        co_return TeamsState::NETWORKFAILED;
    }
}

// _query is built from the member _teamId, because the parameter has been moved from by then; this
// needs _teamId to stay declared before _query.
GetTeamMessagesCommand::GetTeamMessagesCommand(std::string teamId)
    : _teamId(std::move(teamId)),
      _query(TeamsManager::teamsMessagesRef.Child(_teamId)
                 .OrderByChild(teams_messages_timeStamp_path)
                 .LimitToLast(TeamsConstants::MAX_TEAM_MESSAGE_LIMIT)) {}

void GetTeamMessagesCommand::Execute() {
    // A first read still under way is dropped, so that two calls do not deliver twice.
    _read.Stop();
    _read = ReadOnce();
}

Task<> GetTeamMessagesCommand::ReadOnce() {
    const Task<Snapshot> read = co_await _query.Get().Settled();
    if (!DBUtils::LogTaskCompletion(read, "GetTeamMessages")) co_return;
    // Reached only after a successful read: a failed one starts no listener, and the next Execute
    // tries again.
    ActivateValueListener();
    Deliver(read.Result());
}

void GetTeamMessagesCommand::Deliver(const Snapshot& list) const {
    // Calls a copy, so the running function stays alive even if the callback replaces or clears
    // the member.
    if (const auto callback = TeamMessagesCallback) callback(ReadTeamMessages(list));
}

void GetTeamMessagesCommand::ActivateValueListener() {
    // Execute may run again while listening, as when the panel restarts its readers; the flag
    // keeps a second listener from being added.
    if (std::exchange(_isListenerActive, true)) return;
    _listener = _query.Listen(
        *this,
        [this](const Snapshot& list) {
            if (!list.Exists()) Log::Warning("TeamMessages {}  does not exist.", _teamId);
            Deliver(list);
        },
        [](const DatabaseError& error) {
            Log::Error("Team messages value listener encountered an error: {}", error.what());
        });
}

void GetTeamMessagesCommand::DeactivateValueListener() {
    _read.Stop();
    _listener.Cancel();
    // Cleared so that the next Execute can listen again.
    _isListenerActive = false;
}

}  // namespace Systems
