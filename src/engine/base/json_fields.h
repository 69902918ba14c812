// Records to and from JSON by field name:
//
//     struct RewardInfo {
//         std::string type;
//         int amount = 0;
//         JSON_FIELDS(type, amount)
//     };
//     auto rewards = FromJson<std::vector<RewardInfo>>(Json::Parse(text));
//
// Reading ignores unknown members, leaves the default where a member is missing or null, finds a member
// whose name differs only in case, and throws JsonError for a value of the wrong type. Enumerations are
// written as numbers (as names when they are map keys) and read from either. A type with a form of its own
// has `Json ToJson() const` and `static T FromJson(const Json&)` in place of JSON_FIELDS.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

#define JSON_FIELDS(...)                                                      \
    void WriteFields(::Engine::Json& jsonObject) const {                      \
        ::Engine::Detail::WriteFields(jsonObject, #__VA_ARGS__, __VA_ARGS__); \
    }                                                                         \
    void ReadFields(const ::Engine::Json& jsonObject) {                       \
        ::Engine::Detail::ReadFields(jsonObject, #__VA_ARGS__, __VA_ARGS__);  \
    }

namespace Engine {

template <class T>
Json ToJson(const T& value);
template <class T>
void ReadJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

namespace Detail {

// Takes the first name off "a, b, c".
std::string_view TakeFieldName(std::string_view& names);
const Json& FindField(const Json& object, std::string_view name);
// Hosted databases hand back a map with the keys 0, 1, 2... as an array.
Json::Members MapEntries(const Json& map);
// A number, also when it was written as a text.
Json AsNumber(const Json& value);
[[noreturn]] void FailUnknownName(std::string_view name);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class... Fields>
void WriteFields(Json& object, std::string_view names, const Fields&... fields) {
    (object.Set(TakeFieldName(names), ToJson(fields)), ...);
}

template <class... Fields>
void ReadFields(const Json& object, std::string_view names, Fields&... fields) {
    (ReadJson(FindField(object, TakeFieldName(names)), fields), ...);
}

template <class Enum>
Enum ReadEnum(const Json& json) {
    if (!json.IsString() || ParseInteger(json.AsString())) return static_cast<Enum>(AsNumber(json).AsInt());
    for (Enum value : EnumValues<Enum>()) {
        if (EqualsIgnoreCase(EnumName(value), json.AsString())) return value;
    }
    FailUnknownName(json.AsString());
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return std::string(EnumName(key));
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

}  // namespace Detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (requires(Json object) { value.WriteFields(object); }) {
        Json object = Json::Object();
        value.WriteFields(object);
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (Detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Detail::Map<T>) {
        Json object = Json::Object();
        for (const auto& [key, member] : value) object.Set(Detail::KeyText(key), ToJson(member));
        return object;
    } else {
        Json array = Json::Array();
        for (const typename T::value_type& item : value) array.Append(ToJson(item));
        return array;
    }
}

// Lays the JSON over the value. Null changes nothing, except that it empties an optional.
template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (Detail::Optional<T>) {
        value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json));
    } else if (json.IsNull()) {
        return;
    } else if constexpr (requires { T::FromJson(json); }) {
        value = T::FromJson(json);
    } else if constexpr (requires { value.ReadFields(json); }) {
        value.ReadFields(json);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        value = Detail::ReadEnum<T>(json);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        value = Detail::AsNumber(json).AsInt64();
    } else if constexpr (std::is_integral_v<T>) {
        value = Detail::AsNumber(json).AsInt();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(Detail::AsNumber(json).AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.IsNumber() ? json.Dump() : json.AsString();
    } else if constexpr (Detail::Map<T>) {
        value.clear();
        for (const auto& [key, member] : Detail::MapEntries(json)) {
            ReadJson(member, value[FromJson<typename T::key_type>(key)]);
        }
    } else {
        value.clear();
        for (const Json& item : json.AsArray())
            value.insert(value.end(), FromJson<typename T::value_type>(item));
    }
}

}  // namespace Engine
