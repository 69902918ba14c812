/*
 * Keeps the parsed files in a map by path and resolves names by searching them afresh on each
 * call. A Defined points into that map: adding other files leaves it valid, but adding the same
 * path again replaces what it points to. CheckImports belongs after the last Add, since a file may
 * import one that is added later.
 */
#include "bake/models/language/library.h"

#include <functional>
#include <set>

#include <fmt/format.h>

namespace Bake {
namespace {

const std::string kRoot = "models/";
const std::string kShared = "models/shared/";

std::string ImportedPath(const Node& import) {
    return kRoot + import.text + ".model";
}

}  // namespace

std::string Defined::Address() const {
    // For the definition `heart` in models/toys/bear.model this gives toys/heart.
    return std::filesystem::path(file->path.substr(kRoot.size())).replace_filename(definition->name);
}

void Library::Add(const Source& source) {
    ModelFile file = ParseModelFile(source);
    std::set<std::string_view> names;
    for (const Definition& definition : file.definitions) {
        // Find stops at the first match, so a second definition of the same name could not be
        // reached from other definitions.
        if (!names.insert(definition.name).second) {
            source.Fail(definition.body.line, fmt::format("'{}' is defined twice", definition.name));
        }
    }
    _files[source.path] = std::move(file);
}

void Library::CheckImports(const ModelFile& file) const {
    for (const Node& import : file.imports) {
        if (!_files.contains(ImportedPath(import))) {
            throw SourceError(file.path, import.line, fmt::format("cannot import {}", ImportedPath(import)));
        }
    }
}

std::optional<Defined> Library::Find(std::string_view name, const Defined& from) const {
    std::vector<const ModelFile*> visible{from.file};
    for (const Node& import : from.file->imports) {
        // An import without a file is passed over here; CheckImports is what reports it.
        if (const auto found = _files.find(ImportedPath(import)); found != _files.end())
            visible.push_back(&found->second);
    }
    // The map is sorted by path, so the shared files lie side by side from the lower bound on.
    for (auto it = _files.lower_bound(kShared); it != _files.end() && it->first.starts_with(kShared); ++it) {
        visible.push_back(&it->second);
    }
    for (const ModelFile* file : visible) {
        for (const Definition& definition : file->definitions) {
            if (definition.name == name && &definition != from.definition) return Defined{file, &definition};
        }
    }
    return std::nullopt;
}

std::string Library::Fingerprint(const Defined& defined) const {
    std::string print;
    // Both the result's numbering and the list of work: definitions found while writing are
    // appended and written in their turn. Each is written once and referred to by index, so
    // definitions that use each other still come to an end.
    std::vector<Defined> used{defined};
    // `within` is taken by value because push_back may move the elements of `used`.
    const std::function<void(const Node&, Defined)> write = [&](const Node& node, Defined within) {
        print += fmt::format("({} {}", static_cast<int>(node.kind), node.text);
        const bool refers = node.kind == Node::Kind::Name || node.kind == Node::Kind::Call;
        if (const auto found = refers ? Find(node.text, within) : std::nullopt) {
            const size_t index =
                std::ranges::find(used, found->definition, &Defined::definition) - used.begin();
            if (index == used.size()) used.push_back(*found);
            print += fmt::format("@{}", index);
        }
        for (const Node& child : node.children) write(child, within);
        print += ')';
    };
    for (size_t i = 0; i < used.size(); i++) {
        const Definition& definition = *used[i].definition;
        print += fmt::format("\n{} {}", static_cast<int>(definition.kind), definition.name);
        for (const Node& parameter : definition.parameters) write(parameter, used[i]);
        write(definition.body, used[i]);
    }
    return print;
}

}  // namespace Bake
