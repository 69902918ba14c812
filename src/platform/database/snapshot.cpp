/*
 * Reads and edits a JSON tree by the database's rules, under which a node may be held as an object
 * or as an array and an empty node does not exist. Entries turns either form into keyed members
 * and Assemble turns members back into the fitting form; Put uses both to rebuild the nodes along
 * a path.
 */
#include "platform/database/snapshot.h"

#include "backend/database/path.h"
#include "engine/base/strings.h"

namespace Platform {

using namespace Engine;

namespace {

// The children of an object or an array, in the order of their keys.
Json::Members Entries(const Json& node) {
    Json::Members entries;
    if (node.IsObject()) {
        entries = node.AsObject();
        std::ranges::sort(entries, {},
                          [](const Json::Member& entry) { return Backend::KeyOrder(entry.first); });
    }
    for (size_t i = 0; node.IsArray() && i < node.Size(); ++i) {
        // Null items are gaps and not children: ["x", null, "y"] has the keys 0 and 2.
        if (!node[i].IsNull()) entries.emplace_back(std::to_string(i), node[i]);
    }
    return entries;
}

// The node that the server would send for these children.
Json Assemble(Json::Members entries) {
    if (entries.empty()) return nullptr;
    std::ranges::sort(entries, {}, &Json::Member::first);
    const auto isItem = [&](const Json::Member& entry) {
        return Backend::IsArrayKey(entry.first, entries.size());
    };
    if (!std::ranges::all_of(entries, isItem)) return Json::Object(std::move(entries));
    Json::Items items;
    for (auto& [key, value] : entries) {
        const size_t index = *Backend::KeyNumber(key);
        // The keys are sorted as text, so "10" comes before "2". The maximum keeps the array from
        // shrinking again when the smaller index follows; indexes without an entry stay null.
        items.resize(std::max(items.size(), index + 1));
        items[index] = std::move(value);
    }
    return Json::Array(std::move(items));
}

const Json& ChildOf(const Json& node, const std::string& key) {
    // A key that is no number becomes the largest size_t, an index past the end of the array. The
    // result is a reference into the node and must not outlive it.
    return node.IsArray() ? node[static_cast<size_t>(Backend::KeyNumber(key).value_or(-1))] : node[key];
}

// Works from the end of the path back up. Removing b from {a:{b:1}} leaves a without children, so
// Assemble makes it null and a is dropped in turn.
Json Replaced(const Json& node, std::span<const std::string> keys, Json value) {
    if (keys.empty()) return value;
    Json child = Replaced(ChildOf(node, keys[0]), keys.subspan(1), std::move(value));
    Json::Members entries = node.IsObject() ? node.AsObject() : Entries(node);
    std::erase_if(entries, [&](const Json::Member& entry) { return entry.first == keys[0]; });
    if (!child.IsNull()) entries.emplace_back(keys[0], std::move(child));
    return Assemble(std::move(entries));
}

bool SortsBefore(const Json& a, const Json& b) {
    // Integers are compared as such because a double cannot tell all of them apart beyond 2^53.
    if (a.IsInteger() && b.IsInteger()) return a.AsInt64() < b.AsInt64();
    if (a.IsNumber() && b.IsNumber()) return a.AsDouble() < b.AsDouble();
    if (a.IsString() && b.IsString()) return a.AsString() < b.AsString();
    if (a.IsBool() && b.IsBool()) return b.AsBool() && !a.AsBool();
    // Different kinds rank as null, false and true, numbers, strings, then objects and arrays. Two
    // of the last kind count as equal.
    const auto kind = [](const Json& value) {
        return value.IsNull() ? 0 : value.IsBool() ? 1 : value.IsNumber() ? 2 : value.IsString() ? 3 : 4;
    };
    return kind(a) < kind(b);
}

}  // namespace

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> keys = Split(path, '/');
    std::erase(keys, "");
    return keys;
}

Snapshot Snapshot::Child(std::string_view path) const {
    const std::vector<std::string> keys = SplitPath(path);
    const Json* node = &_value;
    for (const std::string& key : keys) node = &ChildOf(*node, key);
    // The order of the query is not passed on: it applies to the children of this node, not to
    // those further down.
    return {keys.empty() ? _key : keys.back(), *node};
}

int Snapshot::ChildCount() const {
    if (!_value.IsArray()) return static_cast<int>(_value.Size());
    return static_cast<int>(std::ranges::count_if(_value.AsArray(), std::not_fn(&Json::IsNull)));
}

std::vector<Snapshot> Snapshot::Children() const {
    std::vector<Snapshot> children;
    for (auto& [key, value] : Entries(_value)) children.emplace_back(key, std::move(value));
    if (!_orderBy.empty()) {
        // The sort has to be stable, so that children with equal fields stay in the key order that
        // Entries gave them.
        std::ranges::stable_sort(children, [this](const Snapshot& a, const Snapshot& b) {
            return SortsBefore(a._value[_orderBy], b._value[_orderBy]);
        });
    }
    return children;
}

void Snapshot::Put(std::string_view path, Json value) {
    _value = Replaced(_value, SplitPath(path), std::move(value));
}

}  // namespace Platform
