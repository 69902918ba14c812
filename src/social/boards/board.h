// What the player boards and the team boards have in common.
#pragma once

#include "platform/database/reference.h"
#include "platform/device/date_time.h"
#include "social/records/leaderboard_entry_base.h"

namespace Systems {

// Also the indexes of a board's two tabs.
enum class LeaderboardType { global, local };

class ILeaderboardDataProvider {
public:
    virtual const BoardList& GetLeaderboardList(LeaderboardType type) const = 0;
    // Whether that board has answered yet, which tells an empty one from one on its way.
    virtual bool HasArrived(LeaderboardType type) const = 0;

protected:
    ~ILeaderboardDataProvider() = default;
};

// Follows the top of one board at a time, for as long as it lives.
class FirebaseQueryHandler : public Owner {
public:
    void Subscribe(const DatabaseReference& board, std::string orderBy, int count,
                   Query::ValueHandler onValue);
    void Unsubscribe() { _listener.Cancel(); }

private:
    Subscription _listener;
};

// A retrieval window: how many entries, from which span of time. Times are seconds since the year 1.
class QueryParameters {
public:
    static constexpr int kMostScores = 100;

    int ScoresToRetrieve() const { return scoresToRetrieveInternal; }
    int64_t EndTime() const { return EndTimeInternal; }    // 0 is now.
    int64_t Interval() const { return IntervalInternal; }  // 0 or less is unbounded.
    DateTime GetStartDate() const;
    DateTime GetEndDate() const;

    void UpdateRetrievalParams(int count, int64_t endTime, int64_t interval);

private:
    static constexpr int64_t kTwelveWeeks = 7'257'600;

    int scoresToRetrieveInternal = kMostScores;
    int64_t EndTimeInternal = 0;
    int64_t IntervalInternal = kTwelveWeeks;
};

// The player has an identity and a connection to write it with.
bool CanWriteToBoards();

// Tells the player when the server refused a write of its entries. The boards show only what the server
// holds, so nothing that it refused stays.
void SayIfRefused(const Task<>& write);

}  // namespace Systems
