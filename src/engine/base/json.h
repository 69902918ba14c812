// A JSON value that keeps member order and exact 64-bit integers. It is light to include: the library that
// reads and writes the text is seen by json.cpp alone.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// Malformed text, or a value of another type than the one asked for.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Json {
public:
    using Items = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(std::integral auto value) : Json(static_cast<int64_t>(value)) {}
    Json(const void*) = delete;  // Would otherwise become a bool.

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json Array(Items items = {});
    static Json Object(Members members = {});

    static Json Parse(std::string_view text);  // Throws JsonError.
    static std::optional<Json> TryParse(std::string_view text);
    std::string Dump(int indent = -1) const;  // On one line unless an indent is given.

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws JsonError for a value of another type. Null has no items and no members.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Items& AsArray() const;
    const Members& AsObject() const;

    // The member or item; null when there is none.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    bool Contains(std::string_view key) const;
    size_t Size() const;

    // Null becomes an object or an array when it gets its first member or item.
    Json& Set(std::string_view key, Json value);  // Gives the stored member.
    Json* Find(std::string_view key);
    void Erase(std::string_view key);
    void Append(Json item);

    // Member order does not count.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> _value;
};

}  // namespace Engine
