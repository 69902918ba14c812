/*
 * Carries a new level or name to the leaderboards, the team and the auth profile by queueing
 * commands on an invoker and awaiting them together.
 */
#include "services/account/player_updates.h"

#include "core/record/save_manager.h"
#include "services/account/auth_manager.h"
#include "services/setup/firebase_manager.h"
#include "social/boards/leaderboard_manager.h"
#include "social/teams/team_updates.h"

namespace Systems {

Task<> PlayerLevelUpdateHandler::Handle(int level) {
    co_await NextFrame();
    CommandInvoker invoker;
    invoker.AddCommand(std::make_shared<UpdateLevelPlayerLeaderboardCommand>(level));
    // A player without a team has no score to raise; otherwise each completed level adds one
    // point.
    if (UserInfo::GetTeamMembership()) {
        invoker.AddCommand(std::make_shared<TeamScoreUpdateCommand>(UserInfo::GetTeamId(), 1));
    }
    co_await invoker.ExecuteCommands();
}

Task<bool> PlayerNameUpdateCommand::Execute() {
    CommandInvoker invoker;
    invoker.AddCommand(std::make_shared<UpdatePlayerNameLeaderboardCommand>(
        playerName, UserInfo::GetUserID(), UserInfo::GetCountryCode(), FirebaseManager::PersistDBreference));
    invoker.AddCommand(std::make_shared<UpdateTeamUsersCommand>(playerName));
    invoker.AddCommand(std::make_shared<SetPlayerNameForAuthCommand>(playerName));
    // The local name and the change counter move only after the invoker reports success, so a
    // failed rename is not counted.
    if (!co_await invoker.ExecuteCommands()) co_return false;
    UserInfo::SetPlayerName(playerName);
    ++Player().userInfo.playerNameChangeCount;
    SaveManager::SaveGameState();
    co_return true;
}

// The outcome of the profile update is not looked at here.
void SetPlayerNameForAuthCommand::Execute() {
    AuthManager::Instance()->UpdateUserProfileAsync(playerName);
}

}  // namespace Systems
