// The rules of the island quest: eight wins in a row within a day of the start, raced against a hundred
// simulated players who drop out on the way. A loss, a level left or the day running out fails the run, and
// a failure locks the quest for half an hour from when the player is shown it.
#pragma once

#include <optional>

#include "core/common/singleton.h"
#include "core/record/reward_info.h"
#include "platform/device/date_time.h"

namespace Systems {

enum class GameState;

using IslandQuestRewardData = RewardInfo;

struct IslandQuestData {
    std::string endDate;  // Of the whole event, month first.
    std::vector<IslandQuestRewardData> rewards;
    JSON_FIELDS(endDate, rewards)
};

class IslandQuestManager : public MonoSingleton<IslandQuestManager> {
public:
    static constexpr int TARGET_ISLAND_QUEST_STREAK = 8;
    static constexpr int MAX_PLAYER_COUNT = 100;
    static constexpr int COOLDOWN = 30;  // Minutes.

    static inline std::optional<IslandQuestData> islandQuestData;

    // The streak that the island screen last showed, which it animates from.
    static inline int PrevStreak = 0;
    // Whether the level whose state changed last was an ordinary one.
    static inline bool IsGameTypeDefault = true;

    static inline Event<> IslandQuestFailed;
    static inline Event<> IslandQuestPhaseEnded;  // The island screen has shown a run's end.
    static inline Event<> OpenPanelRequested;

    // The saved run.
    static bool IsIslandQuestStarts();
    static bool IsIslandQuestFailed();
    static bool IsIslandQuestCompleted();
    static int GetCurrentStreak();
    static int GetAlivePlayerCount();
    static int GetPlayerIconIndex();
    static int GetGrandPrize();  // The first coin reward.
    static bool IsExpired();     // The whole event.
    static bool IsPhaseExpired();
    static DateTime GetTimeToLost();  // The end of the lock-out.
    static DateTime GetTimeToFinished();
    static bool IsFinishedToday();  // A run was completed on today's date.

    static std::string GetDuration();  // The run's countdown, or "START".
    static std::string GetTimeToLostDuration();
    static std::string FormatTimeSpan(TimeSpan span);  // "29:59"

    static bool StartIslandQuest();
    static bool RestartIslandQuest();
    static bool GainStreak();
    static void LoseIslandQuest();
    static void CheckPhaseStatus();
    static void ClaimRewards();
    static void PlayerFell();
    // Which of that many rivals drop out as the island screen shows a step of the run: each at a chance of
    // 30 in 100, and the first always. Each one that falls takes its PlayerFell survivors out of the race.
    static std::vector<bool> DropRivals(int rivals);
    static int GetAlivePlayerCountEnd();
    static void UpdatePrevStreak() { PrevStreak = GetCurrentStreak(); }
    static void UpdateEventTimeToLost();
    // A continue of a lost level: undoes the failure when that loss caused it. The streak stays.
    static void SaveToStreak();
    static void OpenPanelRequest() { OpenPanelRequested(); }
    static void UpdateValues();  // The record has been replaced.

private:
    void Awake() override;
    void Start() override { UpdateValues(); }

    static void OnGameStateChanged(GameState state);

    static inline bool _isFailedByLoss = false;  // The last loss is what failed the run.
};

}  // namespace Systems
