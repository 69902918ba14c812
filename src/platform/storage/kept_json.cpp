/*
 * Loads an encrypted JSON value once, at construction, and writes it back whenever Set changes it.
 * An empty _path is the sign, shared by both, that nothing may be written.
 */
#include "platform/storage/kept_json.h"

#include "engine/base/log.h"
#include "platform/device/settings.h"
#include "platform/storage/encrypted_file.h"

namespace Platform {

using namespace Engine;

KeptJson::KeptJson(const std::filesystem::path& folder, std::string_view name, const Reader& read) {
    if (folder.empty()) return;
    _path = folder / name;
    const EncryptedFile file{_path, Settings::Text("save.key")};
    if (!file.Exists()) return;
    const FileResult kept = file.Read();
    if (!kept && !kept.isDamaged) {
        Log::Warning("{} cannot be read, and is kept as it is: {}", _path.filename().string(), kept.error);
        // Stops Set from overwriting a file that may be readable on the next run.
        _path.clear();
        return;
    }
    try {
        // Sends damage down the same way as bad JSON and a wrong shape.
        if (!kept) throw JsonError(kept.error);
        _value = Json::Parse(kept.data);
        if (read) read(_value);
    } catch (const JsonError& error) {
        Log::Warning("{} cannot be used, and is set aside: {}", _path.filename().string(), error.what());
        // The reader may have thrown after _value was filled, so it goes back to null.
        _value = Json();
        SetFileAside(_path);
    }
}

void KeptJson::Set(Json value) {
    // An equal value costs no write.
    if (value == _value) return;
    _value = std::move(value);
    if (_path.empty()) return;
    std::error_code reportedByWrite;
    std::filesystem::create_directories(_path.parent_path(), reportedByWrite);
    const FileResult written = EncryptedFile{_path, Settings::Text("save.key")}.Write(_value.Dump());
    if (!written) Log::Error("Cannot keep {}: {}", _path.filename().string(), written.error);
}

}  // namespace Platform
