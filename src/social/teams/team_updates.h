// Changes to a team that leave its members who they are. The plain commands' writes outlast the command.
#pragma once

#include <optional>
#include <string>

#include "core/commands/command.h"

namespace Systems {

// The owner's edit. A level of -1, no description and an empty badge each leave that value as it is.
class TeamInfoUpdateCommand : public ICommand {
public:
    TeamInfoUpdateCommand(std::string teamId, int newLevel, std::optional<std::string> newDescription,
                          std::string badgeId);
    void Execute() override;

private:
    std::string _teamId;
    int _newLevel;
    std::optional<std::string> _newDescription;
    std::string _badgeId;
};

// After a won level: the team's score, its regional score and the player's level among the members.
class TeamScoreUpdateCommand : public ICommand {
public:
    TeamScoreUpdateCommand(std::string teamId, int scoreChange)
        : _teamId(std::move(teamId)), _scoreChange(scoreChange) {}
    void Execute() override;

private:
    std::string _teamId;
    int _scoreChange;
};

// Renames the player among the members. It succeeds too when there is nobody to rename.
class UpdateTeamUsersCommand : public ICommandWithResult {
public:
    explicit UpdateTeamUsersCommand(std::string playerName) : _playerName(std::move(playerName)) {}
    Task<bool> Execute() override;

private:
    std::string _playerName;
};

}  // namespace Systems
