#include "level/files/level_data_loader.h"

#include "engine/base/log.h"
#include "services/setup/firebase_manager.h"

namespace Systems {

Task<std::optional<LevelInfo>> LevelDataLoader::GetLevelDataFromDatabase(int level) {
    const auto info = co_await GetCurrentLevelDataFromDB(level);
    if (!info || info->objects.empty() || info->level != level) {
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
    co_return FromJson<std::optional<LevelInfo>>(read.Result().Value());
}

}  // namespace Systems
