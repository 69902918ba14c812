/*
 * Finds assets by key in the catalogue, brings their files to the device and builds typed handles
 * from them. Load and DownloadDependencies both end in Fetch, which first waits for files still
 * arriving and then downloads what remains. Templates live in a map in memory instead, and
 * catalogue assets that share their key are their dependencies. Errors raised here go through
 * Fail, so the handler hears of them before the task faults.
 */
#include "platform/content/addressables.h"

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/content/arrival.h"
#include "engine/content/catalogue.h"
#include "engine/content/sprite.h"
#include "platform/device/settings.h"
#include "platform/online/online.h"
#include "platform/storage/files.h"

namespace Platform::Addressables {
namespace {

using Assets = std::vector<const Asset*>;

constexpr int kDownloadTimeoutMs = 120'000;

std::map<std::string, Template, std::less<>> templates;

template <class T>
constexpr bool kIsTemplate = std::same_as<T, Template>;
// A Template would come out as Text here, so code must test kIsTemplate first.
template <class T>
constexpr AssetKind kKind = std::same_as<T, Sprite>      ? AssetKind::Picture
                            : std::same_as<T, AudioClip> ? AssetKind::Sound
                                                         : AssetKind::Text;

// A template so that the throw keeps the error's own type; through a base reference it would be
// cut down to the base.
template <class Error>
[[noreturn]] void Fail(const Error& error) {
    exceptionHandler ? exceptionHandler(error) : LogException(error);
    throw error;
}

// Content that is missing or damaged fails the task that wanted it.
template <class Step>
auto Reading(Step step) {
    try {
        return step();
    } catch (const ContentError& error) {
        Fail(Failure(error.what()));
    }
}

// For "levels/levels_1" the slash is at 6, so the name starts at 7: "levels_1". Without a slash,
// npos + 1 wraps to 0 and the whole address is the name.
std::string_view NameOf(const Asset& asset) {
    return std::string_view(asset.address).substr(asset.address.rfind('/') + 1);
}

// The assets with that address or label, those with exactly that address first.
Assets Named(std::string_view key) {
    Assets named;
    for (const Asset& asset : Reading(Catalogue::All)) {
        if (asset.address == key || NameOf(asset) == key || asset.HasLabel(key)) named.push_back(&asset);
    }
    // Load takes the first asset of its kind, so an exact address wins over a label or a last
    // part. The rest keep the catalogue's order.
    std::ranges::stable_partition(named, [&](const Asset* asset) { return asset->address == key; });
    return named;
}

bool IsOnDevice(const Asset& asset) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(asset.Path(), ignored);
}

std::string Source(const Asset& asset) {
    return IsOnDevice(asset) ? asset.Path().string() : Settings::Text("content.url") + "/" + asset.file;
}

// One asset for each file that is not here yet.
Assets Missing(const Assets& assets) {
    Assets missing;
    for (const Asset* asset : assets) {
        // Several assets can share a file, which must be fetched and counted once.
        const bool isListed = std::ranges::count(missing, asset->file, &Asset::file) > 0;
        if (!isListed && !IsOnDevice(*asset)) missing.push_back(asset);
    }
    return missing;
}

Assets MissingFor(const std::string& key) {
    const Assets named = Named(key);
    // A template without dependencies is a valid key with nothing to fetch, hence an empty list
    // and no error.
    if (named.empty() && !HasTemplate(key)) Fail(InvalidKeyError("No content has the key " + key));
    return Missing(named);
}

int64_t SizeOf(const Assets& assets) {
    int64_t size = 0;
    for (const Asset* asset : assets) size += asset->size;
    return size;
}

bool IsAwaited(const Asset* asset) {
    return Arrival::IsAwaited(*asset);
}

// The files that came with the game but are still on their way to this device, as a page's are.
Task<> Arrive(Assets assets, std::shared_ptr<DownloadStatus> status) {
    std::erase_if(assets, [](const Asset* asset) { return Arrival::IsHere(*asset); });
    // All are asked for before the first wait, so they can travel together.
    for (const Asset* asset : assets) Arrival::Ask(*asset);
    while (std::ranges::any_of(assets, IsAwaited)) co_await NextFrame();
    for (const Asset* asset : assets) {
        if (!Arrival::IsHere(*asset)) Fail(DownloadError("The content did not arrive: " + asset->address));
        if (status) status->downloadedBytes += asset->size;
    }
}

// Those on their way arrive, and those that did not come with the game are downloaded.
Task<> Fetch(Assets missing, std::shared_ptr<DownloadStatus> status = nullptr) {
    if (status) status->totalBytes = SizeOf(missing);
    co_await Arrive(missing, status);
    // Looked up afresh, so files that have just arrived drop out. With none left, the missing
    // content server does not matter.
    for (const Asset* asset : Missing(missing)) {
        if (Settings::Text("content.url").empty()) Fail(DownloadError("There is no content server"));
        HttpRequest request{.url = Source(*asset), .timeoutMs = kDownloadTimeoutMs};
        if (webRequestOverride) webRequestOverride(request);
        const HttpResponse response = co_await Online::Client().network.Send(request);
        if (!response.Succeeded()) Fail(DownloadError(response.ErrorText()));
        // Checked before saving, because IsOnDevice takes any existing file for a complete one. A
        // short body on disk would never be fetched again.
        if (std::ssize(response.body) != asset->size) Fail(DownloadError("The download is incomplete"));
        const FileResult saved = WriteFileAtomically(asset->Path(), response.body);
        if (!saved) Fail(Failure(saved.error));
        if (status) status->downloadedBytes += asset->size;
    }
}

template <class T>
std::vector<ContentLocation> LocationsOf(const std::string& key) {
    std::vector<ContentLocation> locations;
    if constexpr (kIsTemplate<T>) {
        if (HasTemplate(key)) locations.push_back({key, key});
    } else {
        for (const Asset* asset : Named(key)) {
            if (asset->kind != kKind<T>) continue;
            // A key that is the last part of the address is returned as it was asked for. The key
            // "levels_1" stays so, while a label gives the full "levels/levels_1".
            locations.push_back({NameOf(*asset) == key ? key : asset->address, Source(*asset)});
        }
    }
    return locations;
}

template <class T>
T Read(const Asset& asset) {
    if constexpr (std::same_as<T, TextAsset>) {
        return {std::string(NameOf(asset)), asset.Read()};
    } else {
        return T(asset.address);
    }
}

}  // namespace

void LogException(const std::exception& error) {
    Log::Error("Content: {}", error.what());
}

void AddTemplate(std::string address, Template source) {
    // Adding under an address already in use replaces the template there.
    templates[std::move(address)] = std::move(source);
}

bool HasTemplate(std::string_view address) {
    return templates.contains(address);
}

std::vector<std::string> TemplateAddresses() {
    std::vector<std::string> addresses;
    for (const auto& [address, source] : templates) addresses.push_back(address);
    return addresses;
}

Task<> Initialize() {
    co_await NextFrame();
    // The result is dropped; the point is that a damaged catalogue faults here and not at the
    // first load.
    Reading(Catalogue::All);
}

template <class T>
Task<std::vector<ContentLocation>> Locate(std::vector<std::string> keys, MergeMode mode) {
    co_await NextFrame();
    std::vector<ContentLocation> merged;
    // Counts how often the keys led to each address. With the keys "a" and "b", an asset under
    // both reaches 2 and stays in an intersection, and one under "a" alone has 1 < 2 and goes. The
    // first sighting adds it to the result, which keeps the order of the keys.
    std::map<std::string, size_t> keysNaming;
    for (const std::string& key : keys) {
        for (const ContentLocation& location : LocationsOf<T>(key)) {
            if (keysNaming[location.primaryKey]++ == 0) merged.push_back(location);
        }
    }
    if (mode == MergeMode::Intersection) {
        std::erase_if(merged, [&](const auto& each) { return keysNaming[each.primaryKey] < keys.size(); });
    }
    co_return merged;
}

template <class T>
Task<AssetHandle<T>> Load(std::string address) {
    co_await NextFrame();
    if constexpr (kIsTemplate<T>) {
        if (!HasTemplate(address)) Fail(InvalidKeyError("No template has the address " + address));
        co_await Fetch(MissingFor(address));
        // The handle owns a copy, so replacing the template later does not change it.
        co_return std::make_shared<const Template>(templates[address]);
    } else {
        const Assets named = Named(address);
        const auto found = std::ranges::find(named, kKind<T>, &Asset::kind);
        if (found == named.end()) Fail(InvalidKeyError("No such asset has the address " + address));
        co_await Fetch(Missing({*found}));
        co_return std::make_shared<const T>(Reading([&] { return Read<T>(**found); }));
    }
}

Task<Ref<Object>> Instantiate(std::string address, Ref<Object> parent) {
    // Noted before the wait, since afterwards a destroyed parent and one never given would both
    // test false.
    const bool hasParent = parent;
    const AssetHandle<Template> source = co_await Load<Template>(address);
    if (hasParent && !parent) throw TaskCancelled();
    co_return hasParent ? Engine::Instantiate(*source, *parent) : Engine::Instantiate(*source);
}

Task<int64_t> DownloadSize(std::string key) {
    co_await NextFrame();
    co_return SizeOf(MissingFor(key));
}

Task<> DownloadDependencies(std::string key, std::shared_ptr<DownloadStatus> status) {
    co_await NextFrame();
    co_await Fetch(MissingFor(key), status);
}

// The templates are defined in this .cpp, so other files can link only against the types
// instantiated here. A new type needs a line below and, unless it is text, a case in kKind.
#define LOADABLE(T)                                  \
    template Task<AssetHandle<T>> Load(std::string); \
    template Task<std::vector<ContentLocation>> Locate<T>(std::vector<std::string>, MergeMode)
LOADABLE(Template);
LOADABLE(Sprite);
LOADABLE(AudioClip);
LOADABLE(TextAsset);

}  // namespace Platform::Addressables
