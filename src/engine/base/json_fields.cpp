/*
 * Gives the record templates their lookups by field name. Each name taken off the list shortens
 * the caller's view, so names and fields advance in step, and the name is then sought among the
 * members. Numbers and map keys that come in another form are converted here.
 */
#include "engine/base/json_fields.h"

#include <cmath>

#include <fmt/format.h>

namespace Engine::Detail {

std::string_view TakeFieldName(std::string_view& names) {
    const size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

const Json& FindField(const Json& object, std::string_view name) {
    // An exact match wins over one that differs only in case.
    if (object.Contains(name)) return object[name];
    for (const auto& [key, member] : object.AsObject()) {
        if (EqualsIgnoreCase(key, name)) return member;
    }
    return object[name];
}

Json::Members MapEntries(const Json& map) {
    if (!map.IsArray()) return map.AsObject();
    Json::Members entries;
    for (size_t i = 0; i < map.Size(); ++i) {
        // Nulls are gaps between keys: [null, 5] gives just "1": 5.
        if (!map[i].IsNull()) entries.emplace_back(std::to_string(i), map[i]);
    }
    return entries;
}

Json AsNumber(const Json& value) {
    if (!value.IsString()) return value;
    // Integers are tried first, since a double cannot hold every 64-bit value.
    if (const auto integer = ParseInteger(value.AsString())) return *integer;
    if (const auto number = ParseNumber(value.AsString()); number && std::isfinite(*number)) return *number;
    return value;
}

void FailUnknownName(std::string_view name) {
    throw JsonError(fmt::format("unknown name \"{}\"", name));
}

}  // namespace Engine::Detail
