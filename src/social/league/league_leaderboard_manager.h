// The league's board of the twenty best, and what each place earns.
#pragma once

#include <map>

#include "core/common/singleton.h"
#include "core/record/reward_info.h"
#include "social/boards/board.h"

namespace Systems {

// OrderValue is the league score.
struct LeagueLeaderboardEntry : LeaderboardEntryBase {
    using LeaderboardEntryBase::LeaderboardEntryBase;

    bool IsRealUser = false;  // Written by a player's own device.

    bool SetValidatedData(const Snapshot& record) override;
    void SetData(const Snapshot& record) override;
    Json ToDictionary() const override;
};

struct LeagueRewardManager {
    static inline std::map<int, RewardInfo> LeagueRewards;  // By rank.
};

class LeagueLeaderboardManager : public MonoSingleton<LeagueLeaderboardManager> {
public:
    static constexpr int ScoresToRetrieve = 20;
    static constexpr int kNotArrived = -1;

    static inline std::vector<LeagueLeaderboardEntry> LeagueTopRanks;  // Best first.
    static inline int UserIndex = kNotArrived;  // ScoresToRetrieve for a player who is not on the board.
    static inline Event<> OnDataUpdated;

    static Task<> WriteLeagueLeaderboardEntry(int score);

    void ActivateLeagueEvent() { RefreshLeagueLeaderboard(); }
    void DeactivateLeagueEvent() { _query.Unsubscribe(); }
    // Follows the board, if a league is running.
    void RefreshLeagueLeaderboard();

private:
    void Awake() override;
    static void SetTopRanks(const Snapshot& top);

    FirebaseQueryHandler _query;
};

}  // namespace Systems
