// A small JSON value that a service client keeps between runs, encrypted because it may hold a token.
#pragma once

#include <filesystem>

#include "engine/base/json.h"

namespace Platform {

class KeptJson {
public:
    // With an empty folder nothing is kept. A missing or damaged file reads as null.
    KeptJson(const std::filesystem::path& folder, std::string_view name);

    const Engine::Json& Get() const { return _value; }
    void Set(Engine::Json value);

private:
    std::filesystem::path _path;
    Engine::Json _value;
};

}  // namespace Platform
