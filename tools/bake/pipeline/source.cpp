/*
 * Reads and writes whole files, and ties a mistake in a text to its path and line. LineAt turns an
 * offset into the line number that Fail throws as a SourceError.
 */
#include "bake/pipeline/source.h"

#include <algorithm>
#include <fstream>
#include <random>

#include <fmt/format.h>

namespace Bake {

SourceError::SourceError(std::string_view path, int line, std::string_view what)
    : runtime_error(fmt::format("content/{}:{}: error: {}", path, line, what)) {}

std::string Source::Address() const {
    return std::filesystem::path(path).replace_extension().generic_string();
}

int Source::LineAt(size_t offset) const {
    // Lines count from 1: in "a\nb" offset 2 gives 2. substr clamps its count, so an offset past
    // the end, npos included, gives the last line.
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

void Source::Fail(int line, std::string_view what) const {
    throw SourceError(path, line, what);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // The draft lies beside its target, so the rename stays within one filesystem; the random part
    // keeps two writers of the same path apart.
    const std::string draft = fmt::format("{}.{:x}.draft", path.string(), std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Closing flushes the last bytes, so a full disk is noticed here, before the rename replaces
    // the target.
    if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    std::filesystem::rename(draft, path);
}

}  // namespace Bake
