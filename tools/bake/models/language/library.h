// All model files, and what a name means in each of them.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/models/language/syntax.h"

namespace Bake {

struct Defined {
    const ModelFile* file;
    const Definition* definition;

    // The file's folder below models/, and the name.
    std::string Address() const;
};

class Library {
public:
    void Add(const Source& source);
    void CheckImports(const ModelFile& file) const;

    const std::map<std::string, ModelFile>& Files() const { return _files; }

    // Looks in the file, then in what it imports, then in models/shared. A definition never sees itself, so
    // `picture heart` may use a shared piece of that name.
    std::optional<Defined> Find(std::string_view name, const Defined& from) const;

    // Differs when the definition or anything that it uses does; comments and layout do not count.
    std::string Fingerprint(const Defined& defined) const;

private:
    std::map<std::string, ModelFile> _files;
};

}  // namespace Bake
