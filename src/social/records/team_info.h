// A team, its members and its entry on a regional board, as the teams database holds them.
#pragma once

#include "social/records/leaderboard_entry_base.h"

namespace Systems {

// A member. OrderValue is the member's saved level.
struct TeamsEntry : LeaderboardEntryBase {
    bool IsOwner = false;
    std::string Login;       // The social login it was written under, when the player was linked.
    std::string PreviousID;  // The entry that it took the place of, written under the same login.

    TeamsEntry() = default;
    TeamsEntry(std::string userID, std::string playerName, int level, bool isOwner)
        : LeaderboardEntryBase(std::move(playerName), std::move(userID), level), IsOwner(isOwner) {}

    // The player's own, now.
    static TeamsEntry Own(bool isOwner);

    bool SetValidatedData(const Snapshot& record) override;
    void SetData(const Snapshot& record) override;
    Json ToDictionary() const override;
};

// OrderValue is the team's score and TimeStamp its creation. A transaction reads its value as a Snapshot too.
struct TeamInfo : LeaderboardEntryBase {
    std::string Description;
    int RequiredLevel = 0;  // A joining player's saved level must be above it.
    std::string TeamBadge;
    std::string TeamOwnerUID;
    std::string TeamCountry;
    std::vector<TeamsEntry> Users;  // Highest level first, as read.

    TeamInfo() = default;
    // A new team, with the local player as its owner.
    TeamInfo(std::string teamID, std::string teamName, std::string description, int requiredLevel,
             int teamScore, std::string teamBadge, std::string teamOwnerUID, std::string teamCountry);
    // A team of which only the number of members is known.
    TeamInfo(std::string teamID, std::string teamName, int teamScore, std::string teamBadge,
             int teamCapacity);

    static TeamsEntry CreateTeamOwner();
    int TeamCapacity() const { return Users.empty() ? _teamCapacity : Users.size(); }  // Its members.
    const TeamsEntry* FindUser(const std::string& userID) const;

    bool SetValidatedData(const Snapshot& record) override;
    void SetData(const Snapshot& record) override;
    Json ToDictionary() const override;

private:
    int _teamCapacity = 0;
};

struct TeamLocalLeaderboardEntry : LeaderboardEntryBase {
    std::string TeamBadge;
    int TeamCapacity = 0;

    TeamLocalLeaderboardEntry() = default;
    TeamLocalLeaderboardEntry(std::string teamID, std::string teamName, std::string teamBadge, int teamScore,
                              int teamCapacity);

    bool SetValidatedData(const Snapshot& record) override;
    void SetData(const Snapshot& record) override;
    Json ToDictionary() const override;
};

}  // namespace Systems
