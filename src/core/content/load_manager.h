// The defaults of remote configuration, and sprites and JSON files that are packed with the game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common/singleton.h"
#include "engine/base/json_fields.h"
#include "engine/content/sprite.h"
#include "platform/content/addressables.h"

namespace Systems {

// Names a text asset without loading it.
struct AssetReferenceTextAsset {
    std::string address;

    Task<AssetHandle<TextAsset>> Load() const { return Addressables::Load<TextAsset>(address); }
};

class LoadManager : public MonoSingleton<LoadManager> {
public:
    std::string remoteConfigAddressableLabel = "config";

    // The texts under that label, by name. After a failure, those that did load.
    Task<std::map<std::string, std::string>> GetRemoteConfigAddressables();

    // The folder and the name are joined as they are.
    static Sprite LoadSpriteFromFile(const std::string& folder, const std::string& spriteName);
    static const std::vector<Sprite>& LoadSpriteArrayFromFile(const std::string& folder,
                                                              const std::string& spriteName);

    static std::optional<std::string> LoadDefaultValueFromPath(const std::string& pathFile);

    // Nothing for a missing file; throws JsonError for a malformed one.
    template <class T>
    static std::optional<T> LoadFileFromJsonPath(const std::string& pathFile) {
        return FromJson<std::optional<T>>(LoadJson(pathFile));
    }

private:
    static Json LoadJson(const std::string& pathFile);

    static inline std::map<std::string, std::vector<Sprite>> _folderSprites;
};

}  // namespace Systems
