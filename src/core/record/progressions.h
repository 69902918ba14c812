// The records that features keep inside the player record.
#pragma once

#include <string>
#include <vector>

#include "core/common/time_utility.h"
#include "engine/base/json_fields.h"

namespace Systems {

struct LevelAttemptData {
    int level = -1;
    int attemptCount = -1;  // At that level, the one in play included.
    JSON_FIELDS(level, attemptCount)
};

struct MetaProgression {
    int currentMapID = 0;
    std::vector<int> completedMaps;
    std::vector<int> noncompletedMaps;
    int currentBatchIndex = 0;
    std::vector<int> activatedBuildings;  // Item indexes within the current batch, in the order built.
    JSON_FIELDS(currentMapID, completedMaps, noncompletedMaps, currentBatchIndex, activatedBuildings)

    // Moving from map to map, by the table in meta/maps/meta_data_manager.h. These three are not saved.
    static inline bool isMapStateSynced = false;
    static inline int nextMapID = -1;
    static inline int prevMapID = 0;

    int GetNextMapID();  // The current one on the last map; -1 if the table has none left.
    int SetToNextMap();
    void CompleteMap(int mapID);
    void CompleteMapUntil(int until);  // Rebuilds both lists: the maps before that one are completed.
    void SyncMapProgression();         // Once a run, lists the table's maps that are not completed.
};

struct LeagueProgression {
    int roundCumulative = 1;  // The round to play, counted over all leagues.
    int roundCurrent = 1;
    int scoreCumulative = 0;
    int scoreCurrent = 0;
    JSON_FIELDS(roundCumulative, roundCurrent, scoreCumulative, scoreCurrent)
};

struct IslandQuestDataState {
    bool isStarted = false;
    bool isFailed = false;  // And the failure has not been shown yet.
    int streak = 0;
    int alivePlayerCount = 100;
    std::string phaseEndDate = TimeUtility::DateTimeToString(Clock::Now().AddDays(1));
    std::string eventTimeToFinished;
    std::string eventTimeToLost;
    JSON_FIELDS(isStarted, isFailed, streak, alivePlayerCount, phaseEndDate, eventTimeToFinished,
                eventTimeToLost)
};

}  // namespace Systems
