// A node of the database as it was at one moment.
#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace Platform {

class Snapshot {
public:
    Snapshot() = default;
    Snapshot(std::string key, Engine::Json value, std::string orderBy = {})
        : _key(std::move(key)), _value(std::move(value)), _orderBy(std::move(orderBy)) {}

    const std::string& Key() const { return _key; }
    bool Exists() const { return !_value.IsNull(); }
    const Engine::Json& Value() const { return _value; }
    std::string RawJson() const { return _value.Dump(); }  // "null" for a missing node.

    Snapshot Child(std::string_view path) const;
    bool HasChild(std::string_view path) const { return Child(path).Exists(); }
    int ChildCount() const;

    // In the query's ascending order: those without the field first, ties by key. With no query, by key.
    std::vector<Snapshot> Children() const;

    // Replaces the node at the path; null removes it.
    void Put(std::string_view path, Engine::Json value);

private:
    std::string _key;
    Engine::Json _value;
    std::string _orderBy;
};

// The keys of a path. Empty ones, such as a leading "/" makes, are left out.
std::vector<std::string> SplitPath(std::string_view path);

}  // namespace Platform
