// The win streak: each win in a row, up to three, drops one more lightning and one more mushroom into the
// next level. A loss takes them all, and a continue gives them back.
#pragma once

#include <string>
#include <vector>

#include "core/common/game_state.h"
#include "core/common/singleton.h"
#include "level/records/level_info.h"

namespace Systems {

class StreakFeatureManager : public MonoSingleton<StreakFeatureManager> {
public:
    static constexpr int MAX_STREAK = 3;

    // What the popup has yet to show: a rise, or the loss of a full streak.
    static inline bool IsNewStreak = false;
    static inline bool IsLoseStreak = false;
    static inline int PrevStreak = 0;  // Before the last reset.

    static int GetCurrentStreak();
    static int GetMaxStreak() { return MAX_STREAK; }
    static int GetRequireStreakFeatureLevel();
    static bool IsPassRequireLevel();
    static std::string GetCurrentHeader();
    static std::vector<ObjectInfo> GetStreakObjects();

    static void GainStreak();
    static void LoseStreak();  // One step.
    static void RestartStreak();
    // For a continue: gives back what the loss being continued took.
    static void SetPrevStreak();

    static void Play();

private:
    void Awake() override;
    static void OnGameStateChanged(GameState state);

    static inline bool _wasResetByLoss = false;
};

}  // namespace Systems
