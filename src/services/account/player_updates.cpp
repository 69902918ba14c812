#include "services/account/player_updates.h"

#include "core/record/player_data_state.h"
#include "services/account/auth_manager.h"

namespace Systems {

Task<> PlayerLevelUpdateHandler::Handle(int /*level*/) {
    co_await NextFrame();
    CommandInvoker invoker;
    // PENDING(UpdateLevelPlayerLeaderboardCommand): add it, with the level
    // PENDING(TeamScoreUpdateCommand): add it (team id, 1) if UserInfo::GetTeamMembership()
    co_await invoker.ExecuteCommands();
}

Task<bool> PlayerNameUpdateCommand::Execute() {
    CommandInvoker invoker;
    // PENDING(UpdatePlayerNameLeaderboardCommand): add it (name, user id, country code, PersistDBreference)
    // PENDING(UpdateTeamUsersCommand): add it, with the name
    invoker.AddCommand(std::make_shared<SetPlayerNameForAuthCommand>(playerName));
    if (!co_await invoker.ExecuteCommands()) co_return false;
    UserInfo::SetPlayerName(playerName);
    ++Player().userInfo.playerNameChangeCount;
    co_return true;
}

void SetPlayerNameForAuthCommand::Execute() {
    AuthManager::Instance()->UpdateUserProfileAsync(playerName);
}

}  // namespace Systems
