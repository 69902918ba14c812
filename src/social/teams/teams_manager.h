// The teams service: the places in the teams database that every command shares, and the player's own team.
#pragma once

#include "core/common/singleton.h"
#include "core/record/user_info.h"
#include "platform/database/reference.h"
#include "social/records/team_utils.h"

namespace Systems {

class TeamsManager : public MonoSingleton<TeamsManager> {
public:
    // Set when the backend comes up. Until then they test false.
    static inline DatabaseReference teamsRef;
    static inline DatabaseReference localTeamsRef;
    static inline DatabaseReference teamsMessagesRef;

    static void SetTeamsDatabaseReference(const DatabaseReference& root);
    static const DatabaseReference& GetTeamsRootReference() { return databaseRef; }

    static TeamsEntry GetPlayerTeamsEntry() { return TeamInfo::CreateTeamOwner(); }
    static std::string GetOwnTeamID() { return UserInfo::GetTeamId(); }
    static bool HasOwnTeam() { return UserInfo::GetTeamMembership(); }

    // Deletes the player's open life request, if there is one. False, after a toast, when that fails.
    static Task<bool> RemoveHelpMessageOfUser(std::string teamId);

private:
    static inline DatabaseReference databaseRef;
};

}  // namespace Systems
