/*
 * Opens the catalogue of baked content once and answers lookups by address, kind and label. Every
 * lookup goes through Opened, which loads the catalogue file on first use and then hands out the
 * same Content for the rest of the run, so pointers and spans into its assets stay valid. Lookups
 * by address are binary searches over the list as loaded, while lookups by label walk all of it.
 * An asset's bytes are not kept here: each Read goes back to the file in the content folder.
 */
#include "engine/content/catalogue.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "engine/base/mutex.h"

namespace Engine {
namespace {

struct Content {
    std::filesystem::path folder;
    std::vector<Asset> assets;
};

// Sizes the string first and fills it in one read. An empty file gives an empty string, but a file
// that yields fewer bytes than its size fails the read and throws.
std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // After a failed size query the file is not opened at all, as the first half of the test
    // already decides.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(fmt::format("The game's content is missing ({}): build it again.", path.string()));
    }
    return bytes;
}

Content Load(const std::filesystem::path& folder) {
    try {
        // Only JsonError is translated below. A ContentError from ReadFile passes through, so a
        // missing file and a damaged one keep their own messages.
        return {folder, FromJson<std::vector<Asset>>(Json::Parse(ReadFile(folder / Catalogue::kFileName)))};
    } catch (const JsonError&) {
        throw ContentError(
            fmt::format("The game's content is damaged ({}): build it again.", folder.string()));
    }
}

// With a null folder any open content will do. With a folder, that very path must be the open one,
// so opening the same path twice is harmless and a different one throws.
const Content& Opened(const std::filesystem::path* folder = nullptr) {
    static Mutex mutex;
    static std::optional<Content> content;
    const std::lock_guard lock(mutex);
    // If Load throws, content stays empty and the next call tries again. Loading happens under the
    // lock, so threads that arrive meanwhile wait and then share the result.
    if (!content) content = Load(folder ? *folder : Catalogue::DefaultFolder());
    if (folder && *folder != content->folder) throw ContentError("Other content is open already.");
    return *content;
}

// Gives the run of assets that share the address, empty if there is none. The binary search relies
// on the catalogue file being sorted by address, as nothing sorts it after loading.
std::span<const Asset> At(std::string_view address) {
    return std::ranges::equal_range(Opened().assets, address, std::less<>(), &Asset::address);
}

}  // namespace

// Twelve bare numbers: size at 0 and 1, border at 2 to 5, place at 6 to 9, page at 10 and 11.
// FromJson reads by position, so both must change together.
Json PictureLayout::ToJson() const {
    return Json::Array({size[0], size[1], border[0], border[1], border[2], border[3], place[0], place[1],
                        place[2], place[3], page[0], page[1]});
}

PictureLayout PictureLayout::FromJson(const Json& json) {
    PictureLayout layout;
    size_t next = 0;
    for (float& value : layout.size) value = static_cast<float>(json[next++].AsDouble());
    for (float& value : layout.border) value = static_cast<float>(json[next++].AsDouble());
    for (int& value : layout.place) value = json[next++].AsInt();
    for (int& value : layout.page) value = json[next++].AsInt();
    return layout;
}

std::filesystem::path Asset::Path() const {
    return Opened().folder / file;
}

std::string Asset::Read() const {
    return ReadFile(Path());
}

bool Asset::HasLabel(std::string_view label) const {
    // The slash keeps a label from matching half a folder name: "toys/fruit/apple" has the label
    // "toys/fruit" but not "toy", where the next character is "s". If the label is the whole
    // address, the index lands on the string's closing null character, which is no slash.
    const bool isFolder = address.starts_with(label) && address[label.size()] == '/';
    return isFolder || std::ranges::find(labels, label) != labels.end();
}

void Catalogue::Open(const std::filesystem::path& folder) {
    Opened(&folder);
}

std::filesystem::path Catalogue::DefaultFolder() {
    // Linux links this path to the running program, so the folder does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

std::span<const Asset> Catalogue::All() {
    return Opened().assets;
}

const Asset* Catalogue::Find(std::string_view address, AssetKind kind) {
    const auto assets = At(address);
    const auto found = std::ranges::find(assets, kind, &Asset::kind);
    return found == assets.end() ? nullptr : &*found;
}

bool Catalogue::Exists(std::string_view address) {
    return !At(address).empty();
}

std::vector<const Asset*> Catalogue::WithLabel(std::string_view label) {
    std::vector<const Asset*> assets;
    for (const Asset& asset : All()) {
        if (asset.HasLabel(label)) assets.push_back(&asset);
    }
    return assets;
}

std::vector<std::string> Catalogue::Addresses(std::string_view label, AssetKind kind) {
    std::vector<std::string> addresses;
    for (const Asset* asset : WithLabel(label)) {
        if (asset->kind == kind) addresses.push_back(asset->address);
    }
    return addresses;
}

std::string Catalogue::Read(std::string_view address, AssetKind kind) {
    const Asset* asset = Find(address, kind);
    if (!asset) throw ContentError(fmt::format("The content has nothing at \"{}\".", address));
    return asset->Read();
}

}  // namespace Engine
