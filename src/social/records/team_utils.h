// The results, limits and parsers that all team code shares.
#pragma once

#include "social/records/team_info.h"

namespace Systems {

enum class TeamsState {
    NONE,
    SUCCESS,
    FAIL,
    WAITING,
    JOINSUCCESSFUL,
    JOINFAILED_REQUIREDLEVEL,
    JOINFAILED_UNKNOWN,
    CREATENEWTEAMSUCCESS,
    CREATENEWTEAMFAILED,
    CREATENEWTEAMFAILEDNOTENOUGHCOIN,
    TEAMISFULLCAPACITY,
    LEAVETEAMSUCCESSFUL,
    LEAVETEAMFAILED,
    PLAYERNAMECANNOTBEEMPTY,
    PLAYERNAMEATLEAST3CHAR,
    PLAYERNAMEATMOST20CHAR,
    PLAYERNAMESAMEWITHCURRENT,
    GETTEAMINFOFAILED,
    TEAMDOESNOTEXIST,
    NETWORKFAILED,
    MATCHINGNOTFOUND,
};

namespace TeamsConstants {

inline constexpr bool IS_TEAM_OPENED = true;
inline constexpr int TEAMS_UNLOCK_LEVEL = 20;
inline constexpr int HELP_REWARD = 5;
inline constexpr int MAX_TEAM_MESSAGE_LIMIT = 100;
inline constexpr int MAX_TEAM_LEADERBOARD_LIMIT = 100;
inline constexpr int CREATE_TEAM_COST = 100;
inline constexpr char CREATE_TEAM_FAILED[] = "Create Team is Failed.Try Again!";
inline constexpr char TEAM_NAME_EMPTY[] = "Team name is empty!";
inline constexpr char TEAM_NAME_ATLEAST_3CHAR[] = "Type at least 3 characters!";

}  // namespace TeamsConstants

namespace TeamUtils {

bool IsTeamOpen();
std::vector<TeamsEntry> ParseTeamsEntries(const Snapshot& users);  // Highest level first, ties by key.
std::vector<TeamInfo> ParseTeamDataList(const Snapshot& answer);   // In the query's descending order.

}  // namespace TeamUtils
}  // namespace Systems
