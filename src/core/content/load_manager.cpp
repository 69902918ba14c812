/*
 * Reads configuration texts, sprites and JSON. The configuration comes asynchronously through
 * AddressablesManager by label; the rest is looked up on the spot by path. Sprite lists are kept
 * in a static map after the first request, and JSON goes through LoadDefaultValueFromPath, so that
 * a missing file and a null document look alike to LoadFileFromJsonPath.
 */
#include "core/content/load_manager.h"

#include "core/content/addressables_manager.h"
#include "engine/base/log.h"
#include "engine/content/catalogue.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr std::string_view kSpriteNotFound = "LoadSpriteFromFile: Loaded Sprite is not found!.";

}  // namespace

Task<std::map<std::string, std::string>> LoadManager::GetRemoteConfigAddressables() {
    const auto texts =
        co_await AddressablesManager::Instance()->LoadAssetsByLabel<TextAsset>(remoteConfigAddressableLabel);
    std::map<std::string, std::string> values;
    for (const AssetHandle<TextAsset>& text : texts) {
        // A null entry is an asset that failed to load. Of two texts with the same name, the first
        // is kept.
        if (text) values.emplace(text->name, text->text);
    }
    // Three texts of which one is null give two values, and 2 < 3 logs the error. An empty list
    // needs its own test, as 0 < 0 is false.
    if (texts.empty() || values.size() < texts.size())
        Log::Error("Failed to load remote config addressables!");
    co_return values;
}

Sprite LoadManager::LoadSpriteFromFile(const std::string& folder, const std::string& spriteName) {
    const std::string path = folder + spriteName;
    if (Sprite::Exists(path)) return path;
    Log::Error("{}{}", kSpriteNotFound, path);
    return {};
}

const std::vector<Sprite>& LoadManager::LoadSpriteArrayFromFile(const std::string& folder,
                                                                const std::string& spriteName) {
    // Inserts an empty list at once if the path is new. Map entries do not move, so the returned
    // reference survives later insertions.
    const auto [entry, isNew] = _folderSprites.try_emplace(folder + spriteName);
    auto& [path, sprites] = *entry;
    // This also holds for a path that yielded nothing: the empty list is remembered, and the error
    // below is reported only the first time.
    if (!isNew) return sprites;
    // The picture at the exact path, if there is one, comes ahead of those the catalogue lists.
    if (Sprite::Exists(path)) sprites.emplace_back(path);
    for (const std::string& address : Catalogue::Addresses(path, AssetKind::Picture))
        sprites.emplace_back(address);
    if (sprites.empty()) AnalyticsManager::LogError(fmt::format("{}{}", kSpriteNotFound, path));
    return sprites;
}

std::optional<std::string> LoadManager::LoadDefaultValueFromPath(const std::string& pathFile) {
    const Asset* asset = Catalogue::Find(pathFile, AssetKind::Text);
    return asset ? std::optional(asset->Read()) : std::nullopt;
}

Json LoadManager::LoadJson(const std::string& pathFile) {
    // The text "null" stands in for a missing file and parses to a JSON null, so one check below
    // covers both cases.
    Json json = Json::Parse(LoadDefaultValueFromPath(pathFile).value_or("null"));
    if (json.IsNull()) {
        Log::Info("<color=red>Failed to DeserializeObject collection object : </color>");
    } else {
        Log::Info("<color=green>Loaded all data from: </color>{}", pathFile);
    }
    return json;
}

}  // namespace Systems
