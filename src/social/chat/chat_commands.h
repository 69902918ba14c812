// Writing to a team's chat and reading it. Each send gives SUCCESS, FAIL when the server refused the write,
// or NETWORKFAILED when it did not answer.
#pragma once

#include <functional>

#include "core/commands/command.h"
#include "platform/database/reference.h"
#include "social/chat/team_message.h"

namespace Systems {

class SendMessageCommand : public ICommandWithState {
public:
    Task<TeamsState> Execute() override;

protected:
    SendMessageCommand(std::string type, std::string teamId, std::string text);
    virtual std::shared_ptr<TeamMessage> Build() const = 0;
    virtual const char* OperationName() const = 0;
    // With the written message's key, on success.
    virtual void OnWritten(const std::string&) {}

    std::string _type;
    std::string _teamId;
    std::string _text;
};

class SendPlayerMessageCommand : public SendMessageCommand {
public:
    SendPlayerMessageCommand(std::string teamId, std::string text, std::string senderId,
                             std::string senderName);

protected:
    std::shared_ptr<TeamMessage> Build() const override;
    const char* OperationName() const override { return "send-player-message"; }

    std::string _senderId;
    std::string _senderName;
};

// A request for lives. Once it is written it becomes the player's open request, in place of the last one.
class SendHelpMessageCommand : public SendPlayerMessageCommand {
public:
    SendHelpMessageCommand(std::string teamId, std::string text, std::string senderId, std::string senderName,
                           int currentHelpCount);

protected:
    std::shared_ptr<TeamMessage> Build() const override;
    const char* OperationName() const override { return "SendHelpMessageCommand"; }
    void OnWritten(const std::string& key) override;

private:
    int _currentHelpCount;
};

// Adds the player's help to a team-mate's request, once: FAIL when it was given already. NONE when the
// request is gone.
class HelpMessageHelpingTeamMateCommand : public ICommandWithState {
public:
    explicit HelpMessageHelpingTeamMateCommand(std::string messageId);
    Task<TeamsState> Execute() override;

private:
    DatabaseReference _message;
};

// The newest messages of a team, oldest first, once and then after every change until deactivated.
class GetTeamMessagesCommand : public ICommand {
public:
    explicit GetTeamMessagesCommand(std::string teamId);

    std::function<void(const TeamMessages&)> TeamMessagesCallback;

    void Execute() override;
    void ActivateValueListener();
    // Also cancels a first read that has not answered yet.
    void DeactivateValueListener();

private:
    Task<> ReadOnce();
    void Deliver(const Snapshot& list) const;

    std::string _teamId;
    Query _query;
    Task<> _read;
    Subscription _listener;
    bool _isListenerActive = false;
};

}  // namespace Systems
