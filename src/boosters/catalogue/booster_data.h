// The seven kinds of booster, and the level at which each is unlocked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/common/systems.h"
#include "engine/base/json.h"

namespace Systems {

// Unlock levels by booster key, in the order in which the configuration lists them.
struct UnlockTable {
    std::vector<std::pair<std::string, int>> levels;

    // A key that the table lacks is logged, and its booster stays locked.
    std::optional<int> LevelOf(std::string_view key) const;
    bool IsUnlocked(std::string_view key) const;
    bool IsAnyUnlocked() const;
    // Whether the level about to be played is the one that introduces the booster.
    bool IsUnlockLevel(std::string_view key) const;

    static UnlockTable FromJson(const Json& json);
};

class BoosterData {
public:
    static constexpr char HintKey[] = "Hint";
    static constexpr char MagnetKey[] = "Magnet";
    static constexpr char TimeBoosterKey[] = "TimeBooster";
    static constexpr char BombKey[] = "Bomb";
    static constexpr char MushroomKey[] = "MushroomBooster";
    static constexpr char LightningKey[] = "LightningBooster";
    static constexpr char FreezeKey[] = "FreezeTimeBooster";

    static inline UnlockTable GameBoosters;     // On the bar.
    static inline UnlockTable PreGameBoosters;  // Chosen before a level.

    // These three know the bar's boosters only.
    static bool CheckUnlocked(std::string_view type) { return GameBoosters.IsUnlocked(type); }
    static std::vector<std::string> GetUnlockedBoosters();
    static std::optional<std::string> GetRandomBooster();
};

}  // namespace Systems
