// Content by address or label, loaded in the background. An address is the catalogue's ("levels/levels_1") or
// just its last part ("levels_1"); a template's is the one it was added under. Files that did not come with
// the game are downloaded from the setting content.url. Every task ends on a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json_fields.h"
#include "engine/object/template.h"
#include "platform/http/transport.h"

namespace Platform {

using namespace Engine;

// The types that can be loaded are Template, Sprite, AudioClip and this one.
struct TextAsset {
    std::string name;  // The last part of its address.
    std::string text;
};

// A counted handle: the asset stays loaded for as long as somebody holds one.
template <class T>
using AssetHandle = std::shared_ptr<const T>;

struct ContentLocation {
    std::string primaryKey;  // The address.
    std::string internalId;  // Where it is read from: a file, or a web address.
    JSON_FIELDS(primaryKey, internalId)
};

// How the assets of several keys are put together.
enum class MergeMode { Union, Intersection };

// Nothing of the wanted type has that address or label.
struct InvalidKeyError : Failure {
    using Failure::Failure;
};

struct DownloadError : Failure {
    using Failure::Failure;
};

struct DownloadStatus {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;

    float Fraction() const { return totalBytes > 0 ? float(downloadedBytes) / float(totalBytes) : 0; }
};

namespace Addressables {

// Sees every web request before it is sent.
inline std::function<void(HttpRequest&)> webRequestOverride;
// Hears of every error before it fails its task. Without one, errors are logged.
inline std::function<void(const std::exception&)> exceptionHandler;
void LogException(const std::exception& error);

// The assets labelled with the same address count as the template's dependencies.
void AddTemplate(std::string address, Template source);
bool HasTemplate(std::string_view address);
std::vector<std::string> TemplateAddresses();

Task<> Initialize();

// Keys that name nothing give no location, and no error.
template <class T>
Task<std::vector<ContentLocation>> Locate(std::vector<std::string> keys, MergeMode mode = MergeMode::Union);

template <class T>
Task<AssetHandle<T>> Load(std::string address);

// Without a parent, at the top of the scene. Cancelled when the parent is destroyed meanwhile.
Task<Ref<Object>> Instantiate(std::string address, Ref<Object> parent = nullptr);

// The bytes that are still to be fetched for an address or a label, and fetching them.
Task<int64_t> DownloadSize(std::string key);
Task<> DownloadDependencies(std::string key, std::shared_ptr<DownloadStatus> status = nullptr);

}  // namespace Addressables
}  // namespace Platform
