// The team boards, global and of the player's country. Nothing is asked for until teams open.
#pragma once

#include "core/common/singleton.h"
#include "social/boards/board.h"

namespace Systems {

class TeamLeaderboardManager : public MonoSingleton<TeamLeaderboardManager>, public ILeaderboardDataProvider {
public:
    // Every entry is a TeamInfo.
    BoardList GlobalTeamTopRanks;
    BoardList RegionalTeamTopRanks;
    Event<> TeamsUpdated;

    static void SetTeamsDatabaseReference(const DatabaseReference& root);

    const BoardList& GetLeaderboardList(LeaderboardType type) const override;
    bool HasArrived(LeaderboardType type) const override { return _hasArrived[static_cast<int>(type)]; }

    void RefreshAllScores();
    void RefreshGlobalTeamRanks();
    void RefreshLocalTeamRanks(const std::string& countryCode);

private:
    void Awake() override;
    void Initialize();
    void Publish(LeaderboardType type, BoardList list);

    static inline DatabaseReference _teamsDbReference;
    static inline DatabaseReference _teamsLocalDbReference;

    QueryParameters _parameters;
    FirebaseQueryHandler _globalQuery;
    FirebaseQueryHandler _localQuery;
    bool _initialized = false;
    bool _hasArrived[2]{};
};

}  // namespace Systems
