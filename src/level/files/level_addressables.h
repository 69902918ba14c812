// The level files: loading the one that holds the saved level, and fetching the next one ahead of need.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/common/systems.h"
#include "core/record/player_data_type.h"
#include "engine/async/event.h"
#include "engine/async/task.h"

namespace Systems {

class LevelAddressableLoader {
public:
    static constexpr std::array Addresses{"levels_1", "levels_2", "levels_3"};
    static constexpr int MaxLevelLimit = 2000;  // Levels in a file.

    static inline Event<std::string> OnLevelDataLoaded;  // With the file's text.

    static void Register();
    static void Unregister();
    static void LoadLevel(int level);

    static int GetLevelJsonIndex(int level) { return (level - 1) / MaxLevelLimit; }
    static std::optional<int> LastLoadedIndex() { return _lastLoadedIndex; }
    static bool HasGivenUp();  // There is no catalogue, and none is on its way.

private:
    static void OnDataConsumed();
    static Task<> LoadFile(int index);

    static inline Subscription _consumed;
    static inline std::optional<Task<>> _loading;
    static inline std::optional<int> _lastLoadedIndex;
};

class LevelAddressableDownloader {
public:
    static constexpr int DownloadOffset = 50;  // How many levels ahead.

    static inline Event<> OnLevelDataDownloadSuccessful;
    static inline Event<> OnLevelDataDownloadFailed;

    static void Register();
    static void Unregister();

private:
    static void OnDataChanged(PlayerDataType dataType, int value);
    static bool TryDownloadNextJson();
    static std::optional<int> TryGetCurrentRemoteJsonIndex();
    static Task<> Download(int currentDownloadIndex);

    static inline bool isNextJsonDownloaded = false;
    static inline std::array<Subscription, 2> _subscriptions;
};

}  // namespace Systems
