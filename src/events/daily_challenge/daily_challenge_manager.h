// The rules of the daily challenge: a level for every day, free once on its own day and otherwise after an
// advert, and three gift boxes for the wins of the month. A "day" is a day of the year, from 1.
#pragma once

#include <map>
#include <optional>

#include "core/common/singleton.h"
#include "core/record/reward_info.h"
#include "level/records/level_info.h"
#include "platform/device/clock.h"

namespace Systems {

using DailyChallengeRewardData = RewardInfo;

struct DailyChallengeData {
    std::map<int, LevelInfo> levelDatas;                                  // By day.
    std::vector<std::vector<DailyChallengeRewardData>> thresholdRewards;  // By gift box.
    JSON_FIELDS(levelDatas, thresholdRewards)
};

class DailyChallengeManager : public MonoSingleton<DailyChallengeManager> {
public:
    static inline std::optional<DailyChallengeData> dailyChallengeData;
    // Today, except from the start of a challenge until the calendar is opened again.
    static inline int ActiveChallengeDayIndex = 0;
    static inline int PrevProgress = 0;  // The wins that the calendar has shown.
    static inline Event<> PlayAgain;     // The advert has paid.

    // There is a level for every day, if only the stand-by one.
    static bool IsAvailable();

    // The calendar.
    static DateTime GetCurrentDate() { return Clock::Now(); }
    static int GetCurrentDayInYear() { return GetCurrentDate().DayOfYear(); }
    static int GetCurrentDayInMonth() { return GetCurrentDate().Day(); }
    static std::string GetMonthName(int month);
    static std::string GetChallengeName(int dayOfMonth);  // "MARCH 5"
    static std::string GetActiveChallengeName();
    static std::string GetNextDayDuration();

    // This month's marks.
    static int GetActiveMonthIndex();
    static std::vector<int> GetCompletedDayIndexes();
    static std::vector<int> GetPlayedDayIndexes();
    static int GetCompletedDayCount() { return int(GetCompletedDayIndexes().size()); }
    static bool IsCompletedDay(int day);
    static bool IsPlayedDay(int day);
    static void CheckMonthStatus();  // Clears them in a new month.
    static void PlayedDayIndex(int day);
    static void CompleteDay(int day);

    // The levels.
    static std::optional<LevelInfo> GetDayLevelInfo(int day);
    static LevelDifficulty GetDayLevelDifficulty(int day);
    static LevelDifficulty GetCurrentDayLevelDifficulty() {
        return GetDayLevelDifficulty(ActiveChallengeDayIndex);
    }
    static int GetAmountOfCoinsFromCurrentLevelDifficulty(int day);
    static bool NeedsAdvert(int day);
    static void GetRewardAd();
    static void ReceivePlayAgainAdRewards() { PlayAgain(); }
    static void PlayLevel(DateTime date);
    static void WinActiveChallenge();
    static void LoseActiveChallenge();

    // The gift boxes. It is for the calendar to offer one only when it has been earned.
    static std::vector<DailyChallengeRewardData> GetRewards(int index);
    static bool IsGiftBoxClaimed(int index);
    static void ClaimGiftBox(int index);

private:
    void Awake() override;
    void Start() override;
    static void OnSceneLoaded(const std::string& scene);

    static inline int _activeChallengeDayDisplay = 0;  // Its day of the month.
};

}  // namespace Systems
