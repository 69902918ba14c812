/*
 * Holds one shared loader each for map templates, music and area pictures, and passes their
 * outcomes on through static events. The components subscribe in Awake, so that has to run before
 * a load whose outcome is to be heard. Music and pictures are found under the map's address plus a
 * suffix. The pictures follow the player's progress: completing a map requests its completed
 * picture, and a switch of maps requests what is now needed and unloads what is outdated.
 */
#include "meta/maps/loading/meta_loaders.h"

#include "core/common/logger.h"
#include "engine/base/log.h"
#include "engine/object/template.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/meta_map_switcher.h"
#include "platform/device/clock.h"

namespace Systems {
namespace {

// Times only the call itself; work that a loader carries on with after the call has returned is
// not counted.
void LogTimeTaken(std::string_view name, const std::function<void()>& step) {
    const DateTime start = Clock::UtcNow();
    step();
    Log::Info("{} time: {:.3f} seconds", name, (Clock::UtcNow() - start).TotalSeconds());
}

}  // namespace

AssetLoader<Template>& MetaMapLoader::Loader() {
    // Made at first use and never deleted, so it is ready for members that take it in their
    // initialisers, as AreaMapSpawner does, and outlives the components that use it.
    static auto* loader = new AssetLoader<Template>;
    return *loader;
}

void MetaMapLoader::Awake() {
    Loader().OnAssetLoadSuccessful.Subscribe(*this, [](const std::string& address) {
        Logger::LogColor("Meta map loaded: " + address, "green");
        OnCurrentMetaMapLoaded(address);
    });
    Loader().OnAssetLoadFailed.Subscribe(*this, [](const std::string& address, const std::string&) {
        Logger::LogColor("MetaMap Load Failed", "red");
        OnCurrentMetaMapLoadFailed(address);
    });
}

void MetaMapLoader::LoadCurrentMap() {
    LogTimeTaken("LoadCurrentMap", [] { LoadMetaAsset(MetaDataManager::GetCurrentMapAddress()); });
}

// The address is taken by value because the coroutine needs it after the wait, when a caller's
// string might be gone.
Task<bool> MetaMapLoader::LoadAside(std::string address) {
    const auto load = co_await Addressables::Load<Template>(address).Settled();
    // Filed in the shared loader, so the template can be found and released by its address like
    // that of the current map.
    if (load.Succeeded()) Loader().SaveLoadedAssets(address, load.Result());
    co_return load.Succeeded();
}

AssetLoader<AudioClip>& MetaMusicLoader::Loader() {
    static auto* loader = new AssetLoader<AudioClip>;
    return *loader;
}

void MetaMusicLoader::Awake() {
    Loader().OnAssetLoadSuccessful.Subscribe(*this, [](const std::string& address) {
        Logger::LogColor("Meta music loaded: " + address, "green");
        OnCurrentMetaMusicLoaded(address);
    });
    Loader().OnAssetLoadFailed.Subscribe(*this, [](const std::string& address, const std::string&) {
        Logger::LogColor("Meta music Load Failed", "red");
        OnCurrentMetaMusicLoadFailed(address);
    });
}

void MetaMusicLoader::LoadCurrentMusic() {
    LogTimeTaken("LoadCurrentMusic",
                 [] { LoadMetaAsset(MetaDataManager::GetCurrentMapAddress() + kExtension); });
}

// Looks only among the clips that are loaded and starts no load; the result is empty if the key is
// not there.
std::optional<AudioClip> MetaMusicLoader::TryGetMetaMusic(const std::string& key) {
    const auto clip = Loader().TryGetLoadedAsset(key);
    return clip ? std::optional(*clip) : std::nullopt;
}

AssetLoader<Sprite>& MetaAreaLoader::Loader() {
    static auto* loader = new AssetLoader<Sprite>;
    return *loader;
}

void MetaAreaLoader::Awake() {
    // std::cref passes the public event itself and not a copy, so those who subscribe to it later
    // are reached too.
    Loader().OnAssetLoadSuccessful.Subscribe(*this, std::cref(OnAreaSpriteLoadSuccessful));
    Loader().OnAssetLoadFailed.Subscribe(*this, std::cref(OnAreaSpriteLoadFailed));
    Loader().OnMultipleAssetLoadSuccessful.Subscribe(*this, std::cref(OnMultipleAreaSpriteLoadSuccessful));
    Loader().OnMultipleAssetLoadFailed.Subscribe(*this, std::cref(OnMultipleAreaSpriteLoadFailed));
    MetaDataManager::OnMetaMapCompleted.Subscribe(*this, [](const std::string& completed, const auto&) {
        // Requested as soon as the map is completed, ahead of the switch to the next one.
        Loader().LoadAsset(completed + AreaCompletedExtensionKey);
    });
    MetaMapSwitcher::OnMetaMapSwitchCompleted.Subscribe(*this, OnMetaMapSwitchCompleted);
}

void MetaAreaLoader::OnMetaMapSwitchCompleted() {
    // The map that was left may have been completed in an earlier run, or before the page was built.
    Loader().LoadAsset(MetaDataManager::GetPrevMapAddress() + AreaCompletedExtensionKey);
    Loader().LoadAsset(MetaDataManager::GetCurrentMapAddress() + AreaCurrentExtensionKey);
    // By now the switch is done, so the previous and current addresses already name the map that
    // was left and the one that was entered.
    RelaseUnusedAreaSprites();
}

// With current index 3, map 2 is completed, map 3 is current and map 4 is locked. Once
// GetMetaMapConsumeState is true, each index gives Completed, so that test has to come before the
// other comparison.
AreaState MetaAreaLoader::StateOf(int mapIndex) {
    const int current = MetaDataManager::GetCurrentMapIndex();
    if (mapIndex < current || MetaDataManager::GetMetaMapConsumeState()) return AreaState::Completed;
    return mapIndex > current ? AreaState::Locked : AreaState::Current;
}

// The suffix comes from the dictionary, so the completed state adds "_completed" to the address. A
// new AreaState needs an entry there, because at() throws for a missing key.
std::string MetaAreaLoader::GetFullAddress(const std::string& address, AreaState state) {
    return address + AreaStateExtensionDict.at(state);
}

MetaAreaLoader::Keys MetaAreaLoader::GetAreaSpritesAddresses() {
    Keys keys;
    for (const auto& [id, map] : MetaDataManager::MetaMapDict) {
        // The state is judged by the map's Index and not by its ID, since StateOf compares with
        // the current map's index.
        keys.push_back(GetFullAddress(map.Address, StateOf(map.Index)));
    }
    return keys;
}

std::optional<Sprite> MetaAreaLoader::TryGetAreaAsset(const std::string& key) {
    const auto picture = Loader().TryGetLoadedAsset(key);
    return picture ? std::optional(*picture) : std::nullopt;
}

// After a login the states are worked out afresh and requested even if pictures are loaded
// already.
void MetaAreaLoader::LoadAllAreaSprites(bool ReloadAfterLogin) {
    if (ReloadAfterLogin || GetAreaAssetLoadCount() == 0)
        Loader().LoadMultipleAssets(GetAreaSpritesAddresses());
}

// The argument holds one state for each address, so a map cannot be requested in two states by the
// same call.
void MetaAreaLoader::LoadAreaSprites(const std::map<std::string, AreaState>& areas) {
    Keys keys;
    for (const auto& [address, state] : areas) keys.push_back(GetFullAddress(address, state));
    Loader().LoadMultipleAssets(keys);
}

// Valid only after a switch. The map that was left is neither locked nor current any more, so it
// loses both of those pictures and keeps its completed one; the map that was entered loses just
// its locked picture.
void MetaAreaLoader::RelaseUnusedAreaSprites() {
    const std::string previous = MetaDataManager::GetPrevMapAddress();
    Loader().UnloadAsset(previous + AreaLockedExtensionKey, true);
    Loader().UnloadAsset(previous + AreaCurrentExtensionKey, true);
    Loader().UnloadAsset(MetaDataManager::GetCurrentMapAddress() + AreaLockedExtensionKey, true);
}

}  // namespace Systems
