/*
 * Keeps the global and regional player boards current and writes the player's own entries to the
 * database. Reading starts from the sign-in and country events: a query delivers a snapshot, the
 * snapshot is parsed to a list, and Publish stores the list before it tells the listeners. Writing
 * goes the other way: the global entry is read first, since it names the country whose board may
 * have to be left, and then the changes for both boards go up as one map of paths. The lists are
 * static, while the queries and arrival flags belong to the single instance.
 */
#include "social/boards/leaderboard_manager.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "engine/base/log.h"
#include "services/account/auth_manager.h"
#include "services/account/auth_utils.h"
#include "services/account/location_data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/setup/firebase_manager.h"
#include "social/records/leaderboard_entry.h"

namespace Systems {
namespace {

using namespace GameConstants;

std::string GlobalPath(const std::string& userID) {
    return fmt::format("{}/{}", leaderBoardPath, userID);
}

std::string RegionalPath(const std::string& countryCode, const std::string& userID) {
    return fmt::format("{}/{}/{}", local_leaderBoardPath, countryCode, userID);
}

DatabaseReference At(const std::string& path) {
    return FirebaseManager::PersistDBreference.Child(path);
}

// The entries go up in one write, which also takes the player off the board of a country it has left: the
// access rules keep a player on the board of the country that its global entry names, and on no other.
void LeaveOtherCountry(const Snapshot& global, const std::string& userID, const std::string& country,
                       Json& changes) {
    const std::string left = RecordField::Text(global, LocationPath);
    // A null in a Firebase update deletes the path. If the global entry names DE and the player is
    // now in FR, the DE entry is removed. An empty current country differs from DE as well, so the
    // regional entry then goes without a new one taking its place.
    if (!left.empty() && left != country) changes.Set(RegionalPath(left, userID), nullptr);
}

// Maps full paths to values, so that one Update carries the global record, the regional copy and
// the removal from a former country. Without a Location there is no regional path to write, and
// the record goes to the global board alone.
Json OwnEntries(const LeaderboardEntry& entry, const Snapshot& global) {
    const Json record = entry.ToDictionary();
    Json changes = Json::Object({{GlobalPath(entry.ID), record}});
    if (!entry.Location.empty()) changes.Set(RegionalPath(entry.Location, entry.ID), record);
    LeaveOtherCountry(global, entry.ID, entry.Location, changes);
    return changes;
}

Task<> WriteLevel(int level) {
    const std::string operation = "global_player_leaderboard_update";
    try {
        const LeaderboardEntry entry = LeaderboardEntry::Own(level);
        // The stored entry has to be read before the write replaces it, because it is the source
        // of the country that LeaveOtherCountry compares with.
        const Json changes = OwnEntries(entry, co_await At(GlobalPath(entry.ID)).Get());
        // Settled hands back the finished task, so a refused write is examined below instead of
        // being caught as an exception.
        const Task<> write = co_await FirebaseManager::PersistDBreference.Update(changes).Settled();
        if (DBUtils::LogTaskCompletion(write, operation)) co_return;
        SayIfRefused(write);
        AnalyticsManager::LogError(operation + " failed.Country Code: " + UserInfo::GetCountryCode());
    } catch (const std::exception& error) {
        Log::Info("Exception occured during WriteGlobalLeaderboardEntryForLevel. Message: {}", error.what());
    }
}

// A whole entry as the boards read it; an older one is written again whole.
bool IsWhole(const Snapshot& entry) {
    return RecordField::HasAll(entry, {UserIDPath, LevelPath, TimestampPath, LocationPath});
}

// A board that has the player's entry is given the score alone; one that has not, a whole entry.
Task<> WriteLeagueScore(int score) {
    try {
        const std::string user = UserInfo::GetUserID(), country = UserInfo::GetCountryCode();
        const Snapshot global = co_await At(GlobalPath(user)).Get();
        // True as well when the stored text differs because no country was stored yet. A move
        // forces whole entries on both boards, since a score alone would leave the old country in
        // the global record.
        const bool moves = RecordField::Text(global, LocationPath) != country;
        Json changes = Json::Object();
        // The global path stays first: the loop compares with boards[0] to reuse the snapshot
        // already read, and fetches the regional entry separately.
        std::vector<std::string> boards = {GlobalPath(user)};
        if (!country.empty()) boards.push_back(RegionalPath(country, user));
        for (const std::string& board : boards) {
            const bool exists = IsWhole(board == boards[0] ? global : co_await At(board).Get());
            if (exists && !moves) {
                // The path ends at the score field, so the level, timestamp and other fields of
                // the stored entry keep their values. Setting the board path itself would replace
                // the whole record.
                changes.Set(board + "/" + LeagueScorePath, score);
            } else {
                changes.Set(board, LeaderboardEntry::Own(LeaderboardEntry::OwnLevel(), score).ToDictionary());
            }
        }
        LeaveOtherCountry(global, user, country, changes);
        SayIfRefused(co_await FirebaseManager::PersistDBreference.Update(changes).Settled());
    } catch (const Failure& error) {
        Log::Info("Exception occured during WriteLeaderboardEntryforScore. Message: {}", error.what());
    }
}

}  // namespace

void LeaderboardManager::Awake() {
    AuthManager::OnAuthStateChanged.Subscribe(*this, &LeaderboardManager::RefreshAllScores);
    LocationDataManager::OnCountryInfoFetched.Subscribe(*this, &LeaderboardManager::RefreshRegionalScores);
}

const BoardList& LeaderboardManager::GetLeaderboardList(LeaderboardType type) const {
    return type == LeaderboardType::global ? GlobalPlayerTopRanks : RegionalPlayerTopRanks;
}

// While the country code is empty the regional query is not started here; OnCountryInfoFetched
// starts it through RefreshRegionalScores.
void LeaderboardManager::RefreshAllScores() {
    Log::Info("Refresh scores");
    RefreshGlobalScores();
    if (!UserInfo::GetCountryCode().empty()) RefreshRegionalScores(UserInfo::GetCountryCode());
}

void LeaderboardManager::RefreshGlobalScores() {
    globalPlayerLBQuery.Subscribe(At(leaderBoardPath), LevelPath, _parameters.ScoresToRetrieve(),
                                  [this](const Snapshot& top) {
                                      Log::Info("Received values for Global Top Ranks.");
                                      Publish(LeaderboardType::global, ParseTopUserRanks(top));
                                  });
}

void LeaderboardManager::RefreshRegionalScores(const std::string& countryCode) {
    if (countryCode.empty() || !FirebaseManager::PersistDBreference) {
        // No other country's players stay, and the board waits for the country, not for players.
        localPlayerLBQuery.Unsubscribe();
        // With hasArrived false and no entries, the page shows its loading object. The default of
        // true would make it show the empty-board object instead.
        return Publish(LeaderboardType::local, {}, false);
    }
    localPlayerLBQuery.Subscribe(At(local_leaderBoardPath).Child(countryCode), LevelPath,
                                 _parameters.ScoresToRetrieve(), [this](const Snapshot& top) {
                                     Log::Info("Received values for Regional Top Ranks.");
                                     Publish(LeaderboardType::local, ParseTopUserRanks(top));
                                 });
}

// The list and the flag are both stored before the event is raised, because listeners read them
// back through GetLeaderboardList and HasArrived. Raised earlier, it would make them draw the
// previous board.
void LeaderboardManager::Publish(LeaderboardType type, BoardList list, bool hasArrived) {
    (type == LeaderboardType::global ? GlobalPlayerTopRanks : RegionalPlayerTopRanks) = std::move(list);
    // The enum value is the index into a two-element array, so a further LeaderboardType needs a
    // larger array.
    _hasArrived[static_cast<int>(type)] = hasArrived;
    OnLeaderboardUpdated(type);
}

BoardList LeaderboardManager::ParseTopUserRanks(const Snapshot& snapshot) {
    return ToBoardList(ParseDescending<LeaderboardEntry>(snapshot));
}

// Keeps entries strictly newer than startTS: with 1000, an entry stamped 1000 is dropped and one
// stamped 1001 stays. The order is then by OrderValue from the highest, and equal values keep the
// order in which they were parsed.
BoardList LeaderboardManager::ParseRegionalUserRanks(const Snapshot& snapshot, int64_t startTS) {
    auto entries = ParseDescending<LeaderboardEntry>(snapshot);
    std::erase_if(entries, [startTS](const LeaderboardEntry& entry) { return entry.TimeStamp <= startTS; });
    std::ranges::stable_sort(entries, std::greater(), &LeaderboardEntry::OrderValue);
    // The minimum matters because resize also grows a vector: 30 entries must stay 30 and not be
    // padded with default ones up to kMostScores.
    entries.resize(std::min<size_t>(entries.size(), QueryParameters::kMostScores));
    return ToBoardList(entries);
}

// The task is not handed back, so a caller does not learn the outcome; WriteLevel logs a failure
// itself.
void LeaderboardManager::WriteLeaderBoardEntryForLevel(int level) {
    if (CanWriteToBoards()) WriteLevel(level);
}

void LeaderboardManager::WriteLeaderBoardEntryForLeagueScore(int score) {
    if (CanWriteToBoards()) WriteLeagueScore(score);
}

// Both paths are set to null in one update, so the two entries go together. The ID is taken by
// value because the coroutine still uses it after its waits.
Task<> LeaderboardManager::DeleteUserDataFromLeaderboard(std::string userId) {
    if (userId.empty()) co_return Log::Info("Player's user ID is null or empty.");
    // The global entry goes only with the entry of the country that it names; one of an older shape names
    // none, and was written with the live record's.
    const Task<Snapshot> global = co_await At(GlobalPath(userId)).Get().Settled();
    const bool names = global.Succeeded() && global.Result().HasChild(LocationPath);
    // A failed read or a missing location field falls back to the live country code, so the
    // deletion still goes ahead. A location field that is present decides alone, even when it is
    // empty, and then the global path is the sole removal.
    const std::string country =
        names ? RecordField::Text(global.Result(), LocationPath) : UserInfo::GetCountryCode();
    Json removals = Json::Object({{GlobalPath(userId), nullptr}});
    if (!country.empty()) removals.Set(RegionalPath(country, userId), nullptr);
    const Task<> removal = co_await FirebaseManager::PersistDBreference.Update(removals).Settled();
    if (removal.Succeeded()) co_return Log::Info("Player Data is deleted from leaderboard.");
    Log::Info("Failed to register task with {0}", removal.ErrorText());
    AnalyticsManager::LogError("Cannot delete the prev User: " + userId +
                               " from leaderboard after login at another device");
}

// Changes nothing on the boards: it reads the player's global entry and logs its OrderValue if the
// record passes validation.
Task<> LeaderboardManager::LoadUserDataFromDB() {
    if (!AuthUtils::CheckValidAuth()) co_return;
    const Task<Snapshot> read = co_await At(GlobalPath(UserInfo::GetUserID())).Get().Settled();
    if (!read.Succeeded())
        co_return Log::Info("{}", read.IsFaulted() ? "task is faulted" : "Task statyus:Canceled");
    Log::Info("task is successfull.");
    if (LeaderboardEntry entry; entry.SetValidatedData(read.Result()))
        Log::Info("Player's last level is : {}", entry.OrderValue);
}

UpdatePlayerNameLeaderboardCommand::UpdatePlayerNameLeaderboardCommand(std::string playerName,
                                                                       std::string userID,
                                                                       std::string countryCode,
                                                                       DatabaseReference root)
    : _playerName(std::move(playerName)),
      _userID(std::move(userID)),
      _countryCode(std::move(countryCode)),
      _root(std::move(root)) {}

// Returns true once the update has succeeded. A missing ID or country, a failed write and a caught
// exception all give false.
Task<bool> UpdatePlayerNameLeaderboardCommand::Execute() {
    if (_userID.empty() || _countryCode.empty()) {
        Log::Info("Player's user ID is null or empty.");
        co_return false;
    }
    try {
        // Whole entries, since a name alone would be a record that no board can show.
        LeaderboardEntry entry = LeaderboardEntry::Own(LeaderboardEntry::OwnLevel());
        // The rest of the entry comes from the live record, while these three fields come from the
        // command. ID and Location also form the paths in OwnEntries, so they must be set before
        // that call.
        entry.DisplayName = _playerName;
        entry.ID = _userID;
        entry.Location = _countryCode;
        // The paths are relative to the root given to the command, which serves both this read and
        // the update.
        const Json names = OwnEntries(entry, co_await _root.Child(GlobalPath(_userID)).Get());
        const Task<> update = co_await _root.Update(names).Settled();
        if (update.Succeeded()) {
            Log::Info("Player name at leaderboard db path is now updated");
        } else {
            Log::Warning("Failed to update leaderboard with {0}", update.ErrorText());
        }
        co_return update.Succeeded();
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(fmt::format(
            "An exception occurred during UpdatePlayerNameLeaderboardCommand : {0}", error.what()));
        co_return false;
    }
}

}  // namespace Systems
