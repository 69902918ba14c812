// A file written and read whole under a password. Writing is atomic; reading gives exactly what was written,
// or an error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/files.h"

namespace Platform {

struct EncryptedFile {
    std::filesystem::path path;
    std::string password;

    bool Exists() const;
    FileResult Read() const;
    FileResult Write(std::string_view data) const;
};

}  // namespace Platform
