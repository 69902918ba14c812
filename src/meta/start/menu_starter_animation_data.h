// What the last win earned and the menu has yet to fly into its counters. It is all in the record already.
#pragma once

#include <map>

namespace Systems {

// Magnifier stands for the seasonal pass's keys.
enum class AnimationType {
    Star,
    Coin,
    LevelChest,
    StarChest,
    Gem,
    SeasonalObject,
    Magnifier,
    Balloon,
    League
};

struct MenuStarterAnimationData {
    static inline bool isAnimationDataActive = false;          // A level was won in this run of the app.
    static inline std::map<AnimationType, int> animationDict;  // A missing amount is 0.

    static int Pending(AnimationType type) { return isAnimationDataActive ? animationDict[type] : 0; }

    static bool HasAllFlownIn() {
        for (const auto& [type, amount] : animationDict) {
            if (amount != 0) return false;
        }
        return true;
    }
};

}  // namespace Systems
