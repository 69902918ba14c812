/*
 * Turns a level number into one of the Addresses and loads that file, at Register and again at
 * every OnDataConsumed. The text goes out through OnLevelDataLoaded, which also clears the
 * downloader's isNextJsonDownloaded. The downloader listens for changes of the saved level, looks
 * DownloadOffset levels ahead and fetches that file's content without reading it. Both classes
 * share GetLevelJsonIndex, so they agree on where one file ends and the next begins.
 */
#include "level/files/level_addressables.h"

#include "core/common/collections.h"
#include "core/common/logger.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "level/records/level_data.h"
#include "platform/content/addressables.h"

namespace Systems {
namespace {

struct Stopwatch {
    DateTime start = Clock::UtcNow();
    int64_t Milliseconds() const { return int64_t((Clock::UtcNow() - start).TotalSeconds() * 1000); }
};

}  // namespace

void LevelAddressableLoader::Register() {
    _consumed = LevelData::OnDataConsumed.Subscribe(App(), OnDataConsumed);
    LoadLevel(Player().level);
}

void LevelAddressableLoader::Unregister() {
    _consumed.Cancel();
}

void LevelAddressableLoader::OnDataConsumed() {
    LoadLevel(Player().level);
}

// True once a load has been started and has ended without the data being there. It is false while
// LoadFile still runs and before the first LoadLevel.
bool LevelAddressableLoader::HasGivenUp() {
    return !LevelData::isLevelDataLoaded && _loading && !_loading->IsRunning();
}

// Levels count from 1 and the division truncates: level 2000 gives 1999 / 2000 = 0, level 2001
// gives 1, and level 6001 gives 3, one past the last address. With no catalogue yet, that last
// case falls back to index 2.
void LevelAddressableLoader::LoadLevel(int level) {
    Log::Info("Starting to load level json.");
    int index = GetLevelJsonIndex(level);
    if (!HasIndex(Addresses, index)) {
        Logger::LogColor(fmt::format("Level index is out of range: {}", index), "red");
        // Start-up waits for a catalogue, even one that lacks the player's level.
        if (!LevelData::gameLevels.empty()) return;
        index = int(Addresses.size()) - 1;
    }
    // Kept rather than dropped, because HasGivenUp asks it whether the load still runs.
    _loading = LoadFile(index);
}

Task<> LevelAddressableLoader::LoadFile(int index) {
    const Stopwatch stopwatch;
    const auto load = co_await Addressables::Load<TextAsset>(Addresses[index]).Settled();
    if (!load.Succeeded()) co_return Logger::LogColor("Failed to load level text asset", "red");

    Logger::LogColor(fmt::format("Elapsed time to load level json file: {} ", stopwatch.Milliseconds()),
                     "green");
    Logger::LogColor("Level json is loaded.", "green");
    // Set before the event, so that a listener asking LastLoadedIndex gets the file whose text it
    // receives. A failed load leaves the old index.
    _lastLoadedIndex = index;
    OnLevelDataLoaded(load.Result()->text);
}

void LevelAddressableDownloader::Register() {
    _subscriptions = {
        DataManager::OnDataChanged.Subscribe(App(), OnDataChanged),
        LevelAddressableLoader::OnLevelDataLoaded.Subscribe(App(), [] { isNextJsonDownloaded = false; })};
}

void LevelAddressableDownloader::Unregister() {
    for (const Subscription& subscription : _subscriptions) subscription.Cancel();
}

void LevelAddressableDownloader::OnDataChanged(PlayerDataType dataType, int /*value*/) {
    if (dataType == PlayerDataType::level && TryDownloadNextJson()) {
        Logger::LogColor("Starting to download next level json", "green");
    }
}

// At level 1950 this looks at level 2000, index 0, and yields nothing, since the first file is not
// fetched ahead. At 1951 it looks at 2001 and yields 1.
std::optional<int> LevelAddressableDownloader::TryGetCurrentRemoteJsonIndex() {
    const int index = LevelAddressableLoader::GetLevelJsonIndex(Player().level + DownloadOffset);
    if (index < 1 || !HasIndex(LevelAddressableLoader::Addresses, index)) return std::nullopt;
    return index;
}

bool LevelAddressableDownloader::TryDownloadNextJson() {
    const auto index = TryGetCurrentRemoteJsonIndex();
    if (isNextJsonDownloaded || !index) return false;
    Download(*index);
    return true;
}

Task<> LevelAddressableDownloader::Download(int currentDownloadIndex) {
    const Stopwatch stopwatch;
    const char* address = LevelAddressableLoader::Addresses[currentDownloadIndex];
    if (!(co_await Addressables::DownloadDependencies(address).Settled()).Succeeded()) {
        Logger::LogColor(fmt::format("Failed to download level text asset({})", currentDownloadIndex), "red");
        co_return OnLevelDataDownloadFailed();
    }
    Logger::LogColor(fmt::format("Elapsed time to download level json file({}): {} ", currentDownloadIndex,
                                 stopwatch.Milliseconds()),
                     "green");
    // Set on success alone, so after a failure the next change of level tries again.
    isNextJsonDownloaded = true;
    OnLevelDataDownloadSuccessful();
}

}  // namespace Systems
