/*
 * Keeps baked bytes in files named by their digest, and for each job key a JSON list of the assets
 * made. Put gives the name that an asset carries in its file field; Recall returns a list only
 * while the files it names still exist.
 */
#include "bake/pipeline/store.h"

#include <algorithm>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace Bake {

std::string Digest(std::string_view bytes) {
    // Twelve of the 32 bytes make a name of 24 hex digits. Another length would rename everything,
    // so nothing cached would be found.
    constexpr int kBytesKept = 12;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, digest + kBytesKept, ""));
}

Store::Store(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder / "files");
    std::filesystem::create_directories(_folder / "jobs");
}

std::string Store::Put(std::string_view bytes) const {
    std::string file = Digest(bytes);
    // Equal bytes have equal names, so a file that exists is not written again.
    if (!exists(PathOf(file))) WriteFile(PathOf(file), bytes);
    return file;
}

std::filesystem::path Store::PathOf(std::string_view file) const {
    return _folder / "files" / file;
}

void Store::Remember(std::string_view key, const std::vector<Asset>& assets) const {
    WriteFile(_folder / "jobs" / key, ToJson(assets).Dump());
}

std::optional<std::vector<Asset>> Store::Recall(std::string_view key) const {
    const auto path = _folder / "jobs" / key;
    const auto json = exists(path) ? Json::TryParse(ReadFile(path)) : std::nullopt;
    if (!json) return std::nullopt;
    auto assets = FromJson<std::vector<Asset>>(*json);
    // An empty list passes and is returned as such, which differs from nullopt.
    if (!std::ranges::all_of(assets, [&](const Asset& asset) { return exists(PathOf(asset.file)); })) {
        return std::nullopt;
    }
    return assets;
}

}  // namespace Bake
