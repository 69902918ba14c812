// The balloon race's configuration, and the timelines that its simulated racers climb along.
#pragma once

#include <string>
#include <vector>

#include "core/record/reward_info.h"

namespace Systems {

inline constexpr int TOTAL_PLAYER_COUNT = 5;
inline constexpr int kPlayerRacer = 0;  // The others are simulated.

using BalloonRaceRewardData = RewardInfo;

struct BalloonRaceStageData {
    int target = 0;         // Won levels.
    int stageDuration = 0;  // Hours.
    std::vector<BalloonRaceRewardData> rewards;
    JSON_FIELDS(target, stageDuration, rewards)
};

struct BalloonRaceLeagueData {
    std::vector<BalloonRaceStageData> stages;
    std::vector<BalloonRaceRewardData> rewards;  // The last stage pays these in place of its own.
    JSON_FIELDS(stages, rewards)
};

struct BalloonRaceData {
    std::string endDate;  // The month first.
    std::vector<BalloonRaceLeagueData> leagues;
    JSON_FIELDS(endDate, leagues)
};

struct IndexOfTimeContent {
    int index = 0;      // The racer's steps,
    double minute = 0;  // from so long after the stage's start.
};

struct BalloonRaceNPCContent {
    std::vector<IndexOfTimeContent> indexOfTimeContents;  // In order of time.

    int GetMoveIndex(double minutes) const;
};

struct NPCContent {
    int leagueIndex = 0;
    std::vector<BalloonRaceNPCContent> npcs;  // For the racers from 1 on.
};

// Four rivals for each league that has a badge, a little quicker in each.
std::vector<NPCContent> RivalsOfEveryLeague();

}  // namespace Systems
