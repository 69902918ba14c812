#include "level/files/level_data_loader.h"

#include <algorithm>

#include "engine/base/log.h"
#include "level/objects/collectable_object_bank.h"
#include "level/objects/roles.h"
#include "services/setup/firebase_manager.h"

namespace Systems {
namespace {

// Twice the largest heap that ships. A count in the millions would hang the start of the level.
constexpr int64_t kMostObjects = 500;
// Shipped levels give 50 to 245 seconds; a level of days would never end.
constexpr float kMostSeconds = 3600;

// A batch of no cards, or fewer, could never be won.
bool DealsCards(const LevelInfo& info) {
    return std::ranges::all_of(info.cardBatch, [](int cards) { return cards > 0 && cards <= kMostObjects; });
}

// Some time to play it in, cards to deal, a heap that fits, and toys of this version of the game to find.
bool IsPlayable(const LevelInfo& info) {
    int64_t total = 0;
    for (const ObjectInfo& entry : info.objects) {
        const bool isToy = entry.type == Role::kValid || entry.type == Role::kInvalid;
        if (entry.count < 0 || (isToy && ToyAddress(entry.name).empty())) return false;
        total += entry.count;
    }
    return total > 0 && total <= kMostObjects && info.time > 0 && info.time <= kMostSeconds &&
           DealsCards(info);
}

}  // namespace

Task<std::optional<LevelInfo>> LevelDataLoader::GetLevelDataFromDatabase(int level) {
    const auto info = co_await GetCurrentLevelDataFromDB(level);
    if (!info || info->level != level || !IsPlayable(*info)) {
        Log::Info("Current Level is NOT loaded from DB.");
        co_return std::nullopt;
    }
    Log::Info("Level {} is loaded from DB successfully.", level);
    co_return info;
}

Task<std::optional<LevelInfo>> LevelDataLoader::GetCurrentLevelDataFromDB(int level) {
    const auto node =
        FirebaseManager::levelsDBReference.Child("levels_data_ver_1_26").Child(std::to_string(level));
    const auto read = co_await node.Get().Settled();
    if (!read.Succeeded()) {
        Log::Info("Load level from db task is cancelled or faulted.");
        co_return std::nullopt;
    }
    try {
        co_return FromJson<std::optional<LevelInfo>>(read.Result().Value());
    } catch (const JsonError& error) {
        Log::Info("The level in the database cannot be read: {}", error.what());
        co_return std::nullopt;
    }
}

}  // namespace Systems
