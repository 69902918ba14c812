// Reading teams: by the beginning of their name, and one team as it changes.
#pragma once

#include <functional>
#include <optional>

#include "core/commands/command.h"
#include "platform/database/reference.h"
#include "social/records/team_info.h"

namespace Systems {

// `co_await Run(SearchTeamCommand(text))`
class SearchTeamCommand : public Owner {
public:
    explicit SearchTeamCommand(std::string_view keyword);

    // The teams whose name begins with the keyword in any case, by name, last first. Nothing if a read fails.
    Task<std::optional<std::vector<TeamInfo>>> Execute();

private:
    std::u32string _keyword;  // In lower case.
};

// Keep it for as long as the team is shown: it is silent once deactivated or destroyed.
class TeamInfoCommand : public ICommand {
public:
    explicit TeamInfoCommand(std::string teamId) : teamID(std::move(teamId)) {}

    // With the team, or with nothing when it is gone or malformed.
    std::function<void(const std::optional<TeamInfo>&)> teamInfoCallback;
    std::function<void()> onReadFailed;

    void Execute() override;
    void ActivateValueListener();
    void DeactivateValueListener();

private:
    Task<> ReadOnce();
    void Deliver(const Snapshot& record);
    void HandleTeamValueChanged(const Snapshot& record);

    std::string teamID;
    Task<> _read;
    Subscription _listener;
    bool isListenerActive = false;
};

}  // namespace Systems
