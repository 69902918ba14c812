// One player on the global or a regional board.
#pragma once

#include "core/record/user_info.h"
#include "platform/device/date_time.h"
#include "social/records/leaderboard_entry_base.h"

namespace Systems {

struct LeaderboardEntry : LeaderboardEntryBase {
    std::string Location;
    int LeagueScore = 0;
    Json OtherData;  // Flags by name, or null.
    // The social login that the player had linked, if any: the account that takes it over may remove the
    // entry.
    std::string Login;

    LeaderboardEntry() = default;
    LeaderboardEntry(const UserInfo& user, int level, std::string userID, Json otherData, int leagueScore);

    // The local player's entry, with the golden name if the pass was bought.
    static LeaderboardEntry Own(int level, int leagueScore = 0);
    // What the boards show of the local player: the last level completed, and 1 before there is one.
    static int OwnLevel();

    bool HasGoldenPass() const;
    std::string ShortDateString() const;
    static std::string GetTimestampString(DateTime date) { return date.ToString("yyyyMMddHHmmssffff"); }
    std::string ToString() const;
    bool operator==(const LeaderboardEntry& other) const;

    bool SetValidatedData(const Snapshot& record) override;
    void SetData(const Snapshot& record) override;
    Json ToDictionary() const override;
};

}  // namespace Systems
