// The player boards, global and of the player's country: follows their top 100 and writes the player's entry.
#pragma once

#include "core/commands/command.h"
#include "core/common/singleton.h"
#include "social/boards/board.h"

namespace Systems {

class LeaderboardManager : public MonoSingleton<LeaderboardManager>, public ILeaderboardDataProvider {
public:
    static inline BoardList GlobalPlayerTopRanks;
    static inline BoardList RegionalPlayerTopRanks;
    static inline Event<LeaderboardType> OnLeaderboardUpdated;

    const BoardList& GetLeaderboardList(LeaderboardType type) const override;
    bool HasArrived(LeaderboardType type) const override { return _hasArrived[static_cast<int>(type)]; }

    void RefreshAllScores();
    void RefreshGlobalScores();
    void RefreshRegionalScores(const std::string& countryCode);

    // With the last level completed. Both do nothing while offline.
    static void WriteLeaderBoardEntryForLevel(int level);
    static void WriteLeaderBoardEntryForLeagueScore(int score);
    // From the global board and from that of the live record's country.
    static Task<> DeleteUserDataFromLeaderboard(std::string userId);
    static Task<> LoadUserDataFromDB();

    static BoardList ParseTopUserRanks(const Snapshot& snapshot);
    static BoardList ParseRegionalUserRanks(const Snapshot& snapshot, int64_t startTS);

private:
    void Awake() override;
    void Publish(LeaderboardType type, BoardList list, bool hasArrived = true);

    QueryParameters _parameters;
    FirebaseQueryHandler globalPlayerLBQuery;
    FirebaseQueryHandler localPlayerLBQuery;
    bool _hasArrived[2]{};
};

class UpdateLevelPlayerLeaderboardCommand : public ICommand {
public:
    explicit UpdateLevelPlayerLeaderboardCommand(int level) : _level(level) {}
    void Execute() override { LeaderboardManager::WriteLeaderBoardEntryForLevel(_level); }

private:
    int _level;
};

// Renames the player on both boards. It fails while the country is unknown.
class UpdatePlayerNameLeaderboardCommand : public ICommandWithResult {
public:
    UpdatePlayerNameLeaderboardCommand(std::string playerName, std::string userID, std::string countryCode,
                                       DatabaseReference root);
    Task<bool> Execute() override;

private:
    std::string _playerName;
    std::string _userID;
    std::string _countryCode;
    DatabaseReference _root;
};

}  // namespace Systems
