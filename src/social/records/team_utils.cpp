/*
 * Decides whether the player may use teams and parses query answers into members or teams.
 */
#include "social/records/team_utils.h"

#include <algorithm>

#include "core/record/player_data_state.h"

namespace Systems::TeamUtils {

bool IsTeamOpen() {
    // The unlock level itself is not enough: 20 is still closed, 21 is open.
    return Player().level > TeamsConstants::TEAMS_UNLOCK_LEVEL;
}

std::vector<TeamsEntry> ParseTeamsEntries(const Snapshot& users) {
    std::vector<TeamsEntry> members = ParseDescending<TeamsEntry>(users);
    // Undoes the reversal in ParseDescending, so that the stable sort leaves members of equal
    // level in the order of the answer.
    std::ranges::reverse(members);
    std::ranges::stable_sort(members, std::greater(), &TeamsEntry::OrderValue);
    return members;
}

std::vector<TeamInfo> ParseTeamDataList(const Snapshot& answer) {
    return ParseDescending<TeamInfo>(answer);
}

}  // namespace Systems::TeamUtils
