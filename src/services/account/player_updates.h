// What follows the player onto the boards and into the team: a new level and a new name.
#pragma once

#include <string>

#include "core/commands/command.h"

namespace Systems {

namespace PlayerLevelUpdateHandler {
// With the level just completed. The writes start in the next frame and nobody waits for them.
Task<> Handle(int level);
}  // namespace PlayerLevelUpdateHandler

// Renames the player on the boards, in the team and in the profile and then, if all went well, in the record.
class PlayerNameUpdateCommand : public ICommandWithResult {
public:
    explicit PlayerNameUpdateCommand(std::string newPlayerName) : playerName(std::move(newPlayerName)) {}
    Task<bool> Execute() override;

private:
    std::string playerName;
};

class SetPlayerNameForAuthCommand : public ICommand {
public:
    explicit SetPlayerNameForAuthCommand(std::string newPlayerName) : playerName(std::move(newPlayerName)) {}
    void Execute() override;

private:
    std::string playerName;
};

}  // namespace Systems
