// The catalogue of the loaded level file, and the level that is current.
#pragma once

#include <map>
#include <optional>

#include "core/common/singleton.h"
#include "level/records/level_info.h"

namespace Systems {

class LevelData : public MonoSingleton<LevelData> {
public:
    static inline int CurrentLevel = 0;
    static inline std::map<int, LevelInfo> gameLevels;
    static inline int maxLevelNumber = 0;
    // Already the next level's once this one is won. The daily challenge sets it directly.
    static inline std::optional<LevelInfo> currentLevelInfo;

    static inline Event<> OnDataConsumed;  // The current level lies outside the catalogue.
    static inline Event<> OnLevelInfoChanged;

    // Makes the saved level current.
    static void SetCurrentLevelInfo();
    static void GetNextLevelData();
    static std::optional<LevelInfo> GetCurrentLevelInfoFromGameLevels(int level);

    static LevelDifficulty CurrentDifficulty();  // Easy while there is no current level.
    static int GetRewardMultiplierFromCurrentDiff();

private:
    void Awake() override;
    static void LevelManagerOnLevelStarted();
};

// Counts one more attempt at the saved level.
void SetLevelAttemptNumberData();

}  // namespace Systems
