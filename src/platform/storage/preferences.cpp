/*
 * Keeps one JSON object in memory, loaded on first use, and rewrites its whole file after each
 * change.
 */
#include "platform/storage/preferences.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace Platform::Preferences {
namespace {

using namespace Engine;

constexpr std::string_view kFileName = "preferences.json";

// The first call reads the file, so the data folder has to be opened before any preference is
// used; opening it later does not load the values again.
Json& Values() {
    static Json values = [] {
        const auto saved = Json::TryParse(ReadFile(DataFolder::File(kFileName)).data);
        // Anything but an object, such as the empty data of a missing file, starts an empty set.
        return saved && saved->IsObject() ? *saved : Json::Object();
    }();
    return values;
}

void Save() {
    const FileResult result = WriteFileAtomically(DataFolder::File(kFileName), Values().Dump(2));
    // The new value stays in memory after a failure, so the next save tries it again.
    if (!result) Log::Error("Cannot save the preferences: {}", result.error);
}

}  // namespace

bool HasKey(std::string_view key) {
    return Values().Contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Values()[key];
    // A value of another kind counts as missing.
    return value.IsInteger() ? static_cast<int>(value.AsInt64()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Values()[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Values().Set(key, value);
    Save();
}

void SetString(std::string_view key, std::string_view value) {
    Values().Set(key, value);
    Save();
}

}  // namespace Platform::Preferences
