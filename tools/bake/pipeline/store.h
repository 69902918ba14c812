// The cache: baked bytes under their own digest, and what each job made under the digest of its inputs.
// Any number of bakers may share one, and it may be deleted between runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/source.h"
#include "engine/content/catalogue.h"

namespace Bake {

std::string Digest(std::string_view bytes);

// Of the code in tools/bake/<step> and the code that all steps share, as compiled.
std::string_view CodeDigest(std::string_view step);

class Store {
public:
    explicit Store(std::filesystem::path folder);

    std::string Put(std::string_view bytes) const;  // Gives the name of the file.
    std::filesystem::path PathOf(std::string_view file) const;

    void Remember(std::string_view key, const std::vector<Asset>& assets) const;
    std::optional<std::vector<Asset>> Recall(std::string_view key) const;

private:
    std::filesystem::path _folder;
};

}  // namespace Bake
