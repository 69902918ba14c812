// The teams service: the one way from the teams screens and the chat to the teams database. Every entry
// point answers on the main thread, in a later frame, through the actions it is given.
#pragma once

#include <functional>
#include <map>

#include "core/common/singleton.h"
#include "core/record/user_info.h"
#include "platform/database/reference.h"
#include "social/chat/team_message.h"
#include "social/records/team_utils.h"

namespace Systems {

class TeamsManager : public MonoSingleton<TeamsManager> {
public:
    using Action = std::function<void()>;
    using Failed = std::function<void(TeamsState)>;
    template <class T>
    using Answer = std::function<void(T)>;

    static constexpr char HELP_REQUEST_TEXT[] = "asking for lives!";
    static constexpr char CONNECTION_FAILED[] = "Connection failed! Try again.";
    // The server refused a write: the team changed before it came, or it is not the player's any more.
    static constexpr char TEAM_CHANGED[] = "Your team has changed. Try again!";

    // Set when the backend comes up. Until then they test false.
    static inline DatabaseReference teamsRef;
    static inline DatabaseReference localTeamsRef;
    static inline DatabaseReference teamsMessagesRef;

    static void SetTeamsDatabaseReference(const DatabaseReference& root);
    static const DatabaseReference& GetTeamsRootReference() { return databaseRef; }
    // "teams", "local_teams" and "teams_messages"; taken from the backend's start-up if not yet set.
    static const std::map<std::string, DatabaseReference>& GetTeamsDBReference();

    static TeamsEntry GetPlayerTeamsEntry() { return TeamInfo::CreateTeamOwner(); }
    static std::string GetOwnTeamID() { return UserInfo::GetTeamId(); }
    static bool HasOwnTeam() { return UserInfo::GetTeamMembership(); }

    // Deletes the player's open life request, if there is one. False, after a toast, when that fails.
    static Task<bool> RemoveHelpMessageOfUser(std::string teamId);
    // The line in a team's chat of a member's join or leave, which is written with the join or the leave
    // itself, in the name that the team knows.
    static Json MembershipLine(const std::string& teamId, const TeamsEntry& member, bool joins);
    // What the player hears of a write that failed.
    static const char* FailureText(TeamsState state);

    // A failure becomes NETWORKFAILED while the game is offline.
    static TeamsState GenerateTeamsErrorResponse(TeamsState state);

    std::vector<TeamInfo> teamsPagelist;  // The last list of the newest teams.

    Task<> JoinTeam(std::string teamId, Action success, Failed failed);
    // Succeeds at once for a player without a team.
    Task<> LeaveTeam(Action success, Failed failed);
    Task<> CreateNewTeam(std::string name, int requiredLevel, std::string description, std::string badge,
                         Action success, Failed failed);
    // With the team, or with nothing when it is gone or malformed; the answer is the failure when the read
    // fails. A team of the player's own that is gone is the player's no more.
    Task<> GetTeamInfo(std::string teamId, Answer<std::optional<TeamInfo>> answer, Action failed = {});
    Task<> ListTeams(Answer<std::vector<TeamInfo>> success, Action failed);
    // All of a team's chat, once, oldest key first; no answer when the read fails.
    Task<> GetTeamMessages(std::string teamId, Answer<TeamMessages> answer);
    // The teams whose name begins with the keyword in any case; failed when the read fails.
    Task<> SearchTeamsByName(std::string keyword, Answer<std::vector<TeamInfo>> answer, Action failed = {});
    void UpdateTeamInfo(std::string teamId, int requiredLevel, std::optional<std::string> description,
                        std::string badge);
    // On the boards, among the team's members and in the sign-in profile.
    Task<bool> UpdatePlayerName(std::string newName);

    Task<> SendPlayerTeamMessage(std::string text, Action success, Failed failed);
    Task<> SendHelpTeamMessage(Action success, Failed failed);
    Task<> HelpTeamMate(std::string messageId, Action success, Failed failed);
    // Turns new helps of the open life request into extra lives.
    Task<> CheckExtraLives();

    void Start() override;

    // A record taken over from another device carries on in its team, with this device's player in it.
    void TakeOverTeam();
    // The player's entry in its team names the social login just linked, so that a device that takes the
    // record over with that login may take the entry over too.
    static Task<> NoteLogin();

private:
    static constexpr float kRetrySeconds = 5;

    // Settles the change of team that the record notes, once the player is signed in, and tries again while
    // the database cannot be reached.
    Task<> FinishTeamChange();
    // A change of team begins only once the last one is settled. False when it could not be.
    Task<bool> SettleFirst();
    Task<> _finishing;

    static inline DatabaseReference databaseRef;
    static inline std::map<std::string, DatabaseReference> teamsDBReferences;
};

}  // namespace Systems
