// The catalogue of the loaded level file, and the level that is current.
#pragma once

#include <map>
#include <optional>

#include "core/common/singleton.h"
#include "level/records/level_info.h"

namespace Systems {

class LevelData : public MonoSingleton<LevelData> {
public:
    static constexpr bool OnlineLevelDataSwitch = true;

    static inline int CurrentLevel = 0;
    static inline bool isLevelDataLoaded = false;  // Never cleared.
    static inline std::map<int, LevelInfo> gameLevels;
    static inline int maxLevelNumber = 0;
    // Already the next level's once this one is won. The daily challenge sets it directly.
    static inline std::optional<LevelInfo> currentLevelInfo;

    static inline Event<> OnDataConsumed;  // The current level belongs to another file than the loaded one.
    static inline Event<> OnLevelInfoChanged;

    // Makes a level file or a round file the catalogue, unless it is unreadable or empty.
    static void OnDataLoaded(const std::string& text);

    // Makes the saved level current: its local record at once, and the online one if there turns out to be
    // one.
    static void SetCurrentLevelInfo();
    static void GetNextLevelData();
    static std::optional<LevelInfo> GetCurrentLevelInfoFromGameLevels(int level);

    static bool CheckLevelInfoExist(int level) { return gameLevels.contains(level); }
    static bool CheckLevelProgress(int level);  // It has been passed.
    // The current level lies past the last level of the last file: the player has played every one.
    static bool HasPlayedEveryLevel();

    static LevelDifficulty CurrentDifficulty();  // Easy while there is no current level.
    // Its name, as analytics reports it. A difficulty the game does not know is paid as an easy one, and
    // named so.
    static std::string GetCurrentLevelDiff() {
        return std::string(LevelDifficultyBank::ByDifficulty<std::string_view>(CurrentDifficulty(), "EASY",
                                                                               "HARD", "EXTRAHARD"));
    }
    static int GetCoinsFromCurrentDiff();
    static int GetRewardMultiplierFromCurrentDiff();
    static int GetLeagueScoreFromCurrentDiff();
    static bool HasExtraAmountOfCurrentLevelDifficulty();

private:
    void Awake() override;
    static void LevelManagerOnLevelStarted();
    static void ResetLevelData();
    static bool NeedsAnotherFile();
    static Task<> OverrideFromDatabase();

    static inline std::optional<int> _catalogueFile;
    static inline Task<> _override;
};

// Counts one more attempt at the saved level.
void SetLevelAttemptNumberData();

}  // namespace Systems
