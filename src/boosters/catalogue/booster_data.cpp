/*
 * Finds the level at which a booster unlocks and compares it with the player's progress. The other
 * lookups rest on LevelOf, whose empty result for an unknown key makes them answer no. BoosterData
 * adds a list and a random pick of the unlocked boosters on the bar.
 */
#include "boosters/catalogue/booster_data.h"

#include <set>

#include "core/record/player_data_state.h"
#include "engine/base/json_fields.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "level/records/level_data.h"
#include "level/records/play_mode_manager.h"

namespace Systems {

std::optional<int> UnlockTable::LevelOf(std::string_view key) const {
    // If a key is listed twice, the first entry counts.
    for (const auto& [booster, level] : levels) {
        if (booster == key) return level;
    }
    // Once, since some views ask every frame.
    static std::set<std::string> reported;
    // The set is shared by all tables, so a key that two of them lack is still logged only once.
    if (reported.emplace(key).second) Log::Error("No unlock level is configured for the booster {}", key);
    return std::nullopt;
}

bool UnlockTable::IsUnlocked(std::string_view key) const {
    const auto level = LevelOf(key);
    // With level 5 configured, a player at 5 or above passes and one at 4 does not.
    return level && Player().level >= *level;
}

bool UnlockTable::IsAnyUnlocked() const {
    return std::ranges::any_of(levels, [this](const auto& entry) { return IsUnlocked(entry.first); });
}

bool UnlockTable::IsUnlockLevel(std::string_view key) const {
    // Equal and not at least: a booster of level 5 gets a no on level 6. An empty result equals no
    // level, so an unknown key gives false.
    return PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Level &&
           LevelOf(key) == LevelData::CurrentLevel;
}

UnlockTable UnlockTable::FromJson(const Json& json) {
    UnlockTable table;
    for (const auto& [key, level] : json.AsObject())
        table.levels.emplace_back(key, Engine::FromJson<int>(level));
    return table;
}

std::vector<std::string> BoosterData::GetUnlockedBoosters() {
    std::vector<std::string> unlocked;
    for (const auto& [key, level] : GameBoosters.levels) {
        if (CheckUnlocked(key)) unlocked.push_back(key);
    }
    return unlocked;
}

std::optional<std::string> BoosterData::GetRandomBooster() {
    const std::vector<std::string> unlocked = GetUnlockedBoosters();
    // Random.Pick is reached only with two or more to choose from.
    if (unlocked.empty()) return std::nullopt;
    return unlocked.size() == 1 ? unlocked.front() : Random.Pick(unlocked);
}

}  // namespace Systems
