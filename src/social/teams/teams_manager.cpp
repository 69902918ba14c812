#include "social/teams/teams_manager.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "core/panels/generic_flying_text.h"
#include "core/record/player_data_state.h"

namespace Systems {

void TeamsManager::SetTeamsDatabaseReference(const DatabaseReference& root) {
    databaseRef = root;
    teamsRef = root.Child(GameConstants::teams_path);
    localTeamsRef = root.Child(GameConstants::team_local_leaderboard_path);
    teamsMessagesRef = root.Child(GameConstants::teams_messages_path);
}

Task<bool> TeamsManager::RemoveHelpMessageOfUser(std::string teamId) {
    const std::string requestID = Player().lastLifeRequestMessageID;
    if (teamId.empty() || requestID.empty()) co_return true;
    const Task<> removal = co_await teamsMessagesRef.Child(teamId).Child(requestID).Remove().Settled();
    if (!DBUtils::LogTaskCompletion(removal, "RemoveHelpMessageOfUser")) {
        if (const auto toast = GenericFlyingText::Instance()) toast->Animate("Connection failed! Try again.");
        co_return false;
    }
    Player().lastLifeRequestMessageID.clear();
    Player().lastLifeRequestCheckAmount = 0;
    co_return true;
}

}  // namespace Systems
