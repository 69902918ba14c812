// Loads a map's template, its music and its pictures for the areas page. What is loaded stays from scene to
// scene until it is released.
#pragma once

#include "core/common/singleton.h"
#include "core/content/asset_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/sprite.h"

namespace Systems {

class MetaMapLoader : public Component {
public:
    static inline Event<std::string> OnCurrentMetaMapLoaded;
    static inline Event<std::string> OnCurrentMetaMapLoadFailed;

    static AssetLoader<Template>& Loader();
    static void LoadCurrentMap();
    static void LoadMetaAsset(const std::string& address) { Loader().LoadAsset(address); }
    static void ReleaseLoadedMapAsset(const std::string& address) { Loader().UnloadAsset(address, true); }
    // Loads a map that is not the current one, without the two events. False if that fails.
    static Task<bool> LoadAside(std::string address);

    void Awake() override;
};

class MetaMusicLoader : public Component {
public:
    static constexpr char kExtension[] = "_music";

    static inline Event<std::string> OnCurrentMetaMusicLoaded;
    static inline Event<std::string> OnCurrentMetaMusicLoadFailed;

    static void LoadCurrentMusic();
    static void LoadMetaAsset(const std::string& address) { Loader().LoadAsset(address); }
    static std::optional<AudioClip> TryGetMetaMusic(const std::string& key);
    static void ReleaseLoadedAsset(const std::string& address) { Loader().UnloadAsset(address, true); }

    void Awake() override;

private:
    static AssetLoader<AudioClip>& Loader();
};

enum class AreaState { Locked, Current, Completed };

class MetaAreaLoader : public Component {
public:
    using Keys = std::vector<std::string>;

    static constexpr char AreaLockedExtensionKey[] = "_locked";
    static constexpr char AreaCurrentExtensionKey[] = "_current";
    static constexpr char AreaCompletedExtensionKey[] = "_completed";
    static inline const std::map<AreaState, std::string> AreaStateExtensionDict{
        {AreaState::Locked, AreaLockedExtensionKey},
        {AreaState::Current, AreaCurrentExtensionKey},
        {AreaState::Completed, AreaCompletedExtensionKey}};

    static inline Event<std::string> OnAreaSpriteLoadSuccessful;
    static inline Event<std::string, std::string> OnAreaSpriteLoadFailed;  // The address and the error.
    static inline Event<Keys> OnMultipleAreaSpriteLoadSuccessful;
    static inline Event<Keys, std::string> OnMultipleAreaSpriteLoadFailed;

    static AssetLoader<Sprite>& Loader();
    static AreaState StateOf(int mapIndex);
    static std::string GetFullAddress(const std::string& address, AreaState state);
    static Keys GetAreaSpritesAddresses();  // The picture of each map as it stands.
    static std::optional<Sprite> TryGetAreaAsset(const std::string& key);
    static int GetAreaAssetLoadCount() { return Loader().GetLoadedAssetCount(); }

    static void LoadAllAreaSprites(bool ReloadAfterLogin);  // Otherwise only if none is loaded yet.
    static void LoadAreaSprites(const std::map<std::string, AreaState>& areas);
    static void RelaseUnusedAreaSprites();  // Those that the last switch of maps has outdated.
    static void ReleaseAreaSprites() { Loader().UnloadAllAssets(true); }

    void Awake() override;

private:
    static void OnMetaMapSwitchCompleted();
};

}  // namespace Systems
