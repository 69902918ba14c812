// A text file of content/, and the mistakes found in one.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {}

namespace Bake {

using namespace Engine;

// Reads "content/ui/button.svg:12: error: ...", as a compiler's would.
struct SourceError : std::runtime_error {
    SourceError(std::string_view path, int line, std::string_view what);
};

struct Source {
    std::string path;  // Below content/: "ui/button.svg".
    std::string text;

    std::string Address() const;  // The path without its extension.
    int LineAt(size_t offset) const;
    [[noreturn]] void Fail(int line, std::string_view what) const;
};

std::string ReadFile(const std::filesystem::path& path);

// Another process sees the whole file or none of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Bake
