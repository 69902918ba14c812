// A small JSON value that a service client keeps between runs, encrypted because it may hold a token.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/json.h"

namespace Platform {

class KeptJson {
public:
    // Reads the kept value as its owner does, throwing JsonError when it is not of the owner's shape.
    using Reader = std::function<void(const Engine::Json&)>;

    // With an empty folder nothing is kept. A missing file reads as null. So does a damaged one or one of
    // another shape, which is set aside: what it held is fetched again. So does one that the disk failed to
    // read, which is kept as it is, unwritten, for the next run.
    KeptJson(const std::filesystem::path& folder, std::string_view name, const Reader& read = {});

    const Engine::Json& Get() const { return _value; }
    void Set(Engine::Json value);

private:
    std::filesystem::path _path;
    Engine::Json _value;
};

}  // namespace Platform
