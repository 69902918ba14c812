/*
 * Holds a JSON value as a variant and converts it from and to text with the nlohmann library.
 * Parsing feeds the library's events to Builder, which keeps a stack of open containers; dumping
 * first copies the tree into the library's own type. Reading is lenient about what is absent,
 * since a missing member reads as null and null as an empty array or object, but a value of the
 * wrong type throws JsonError. Objects are lists of members that keep their order and are searched
 * from the front.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Values are copied and destroyed recursively, so text from outside must not nest without end.
constexpr int kDeepestNesting = 128;

// What every failed lookup refers to. Contains recognises it by its address, so a member that is
// present but null still counts as contained.
const Json kNull;

// Builds a Json from the library's parsing events.
class Builder : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // Integers are held as int64_t; a larger one, from 9223372036854775808 up, becomes a
        // double and may lose its last digits.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        // The key waits beside its container until the value is complete, which for a nested
        // container is at its end.
        _open.back().first = std::move(key);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Throwing here is what makes Parse fail, as Parse does not look at the result of
        // sax_parse.
        throw JsonError(error.what());
    }

private:
    bool Open(Json container) {
        // 128 containers may be open at once; the 129th throws.
        if (_open.size() >= kDeepestNesting) throw JsonError("JSON is nested too deeply");
        _open.emplace_back("", std::move(container));
        return true;
    }

    // The container leaves the stack before it is added, so that Add puts it into its parent. The
    // outermost one finds the stack empty and becomes the result.
    bool Close() {
        Json container = std::move(_open.back().second);
        _open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (auto& [key, container] = _open.back(); container.IsArray()) {
            container.Append(std::move(value));
        } else {
            container.Set(key, std::move(value));
        }
        return true;
    }

    std::vector<Json::Member> _open;  // Each unfinished container with the key of its next member.
};

nlohmann::ordered_json ToLibrary(const Json& value) {
    if (value.IsNull()) return nullptr;
    if (value.IsBool()) return value.AsBool();
    // Has to come before IsNumber, which is true for integers as well and would turn them into
    // doubles.
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        auto items = nlohmann::ordered_json::array();
        for (const Json& item : value.AsArray()) items.push_back(ToLibrary(item));
        return items;
    }
    auto members = nlohmann::ordered_json::object();
    for (const auto& [key, member] : value.AsObject()) members[key] = ToLibrary(member);
    return members;
}

[[noreturn]] void FailAs(std::string_view wanted, const Json& found) {
    // At most 60 characters of the value go into the message.
    throw JsonError(fmt::format("expected {} but found {:.60}", wanted, found.Dump()));
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
// Without this overload a string literal would turn into a bool, because that conversion from a
// pointer is built in and wins over one through a class.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is a value of its own, so a Json can be assigned one of its own members: the copy
// is finished before the old tree goes.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json Json::Array(Items items) {
    Json array;
    array._value = std::move(items);
    return array;
}

Json Json::Object(Members members) {
    Json object;
    object._value = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

// Catches JsonError alone; other exceptions, such as lack of memory, pass through.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 come out as replacement characters instead of making the dump
    // throw.
    return ToLibrary(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool Json::IsInteger() const {
    return std::holds_alternative<int64_t>(_value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Items>(_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Members>(_value);
}

bool Json::AsBool() const {
    if (!IsBool()) FailAs("true or false", *this);
    return std::get<bool>(_value);
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) FailAs("a 32-bit integer", *this);
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<int64_t>(_value);
    const double value = AsDouble();
    // A double passes if it is whole, so 2.0 gives 2 and 2.5 throws. NaN fails the first test, as
    // it differs from itself, and infinity the second. The limit is checked before the cast, which
    // is undefined for values out of range.
    if (value != std::trunc(value) || std::abs(value) >= 0x1p63) FailAs("an integer", *this);
    return static_cast<int64_t>(value);
}

double Json::AsDouble() const {
    if (!IsNumber()) FailAs("a number", *this);
    return IsInteger() ? static_cast<double>(std::get<int64_t>(_value)) : std::get<double>(_value);
}

const std::string& Json::AsString() const {
    if (!IsString()) FailAs("a text", *this);
    return std::get<std::string>(_value);
}

// Null gives an empty list, so a loop over a member that is missing just does nothing.
const Json::Items& Json::AsArray() const {
    static const Items kNone;
    if (IsNull()) return kNone;
    if (!IsArray()) FailAs("an array", *this);
    return std::get<Items>(_value);
}

const Json::Members& Json::AsObject() const {
    static const Members kNone;
    if (IsNull()) return kNone;
    if (!IsObject()) FailAs("an object", *this);
    return std::get<Members>(_value);
}

// Never throws, whatever this value is, so lookups can be chained through levels that may be
// missing. The const_cast only lets both kinds of access share Find, which changes nothing.
const Json& Json::operator[](std::string_view key) const {
    const Json* member = const_cast<Json*>(this)->Find(key);
    return member ? *member : kNull;
}

const Json& Json::operator[](size_t index) const {
    // The type is tested first because Size also counts the members of an object.
    return IsArray() && index < Size() ? AsArray()[index] : kNull;
}

bool Json::Contains(std::string_view key) const {
    return &(*this)[key] != &kNull;
}

size_t Json::Size() const {
    // Texts, numbers and null have size 0.
    return IsArray() ? AsArray().size() : IsObject() ? AsObject().size() : 0;
}

Json* Json::Find(std::string_view key) {
    if (!IsObject()) return nullptr;
    for (auto& [name, member] : std::get<Members>(_value)) {
        if (name == key) return &member;
    }
    return nullptr;
}

// Null turns into an object on the first Set. An existing key keeps its place and gets the new
// value, so parsing a text with "a" as 1 and then as 2 leaves one member with 2. The returned
// reference may dangle once another member is added, since the members lie in a vector.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Members();
    if (!IsObject()) FailAs("an object", *this);
    if (Json* member = Find(key)) return *member = std::move(value);
    return std::get<Members>(_value).emplace_back(key, std::move(value)).second;
}

void Json::Erase(std::string_view key) {
    if (!IsObject()) return;
    std::erase_if(std::get<Members>(_value), [&](const Member& member) { return member.first == key; });
}

void Json::Append(Json item) {
    // Null becomes an array here, as it becomes an object in Set.
    if (IsNull()) _value = Items();
    if (!IsArray()) FailAs("an array", *this);
    std::get<Items>(_value).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // An integer and a double are different alternatives of the variant, which would never be
    // equal; compared as doubles, 1 equals 1.0.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    if (!IsObject() || !other.IsObject()) return _value == other._value;
    // Objects are equal whatever the order of their members, while arrays, compared above, must
    // agree item by item. Contains keeps a missing member from passing as a null one.
    return Size() == other.Size() && std::ranges::all_of(AsObject(), [&](const Member& member) {
               return other.Contains(member.first) && other[member.first] == member.second;
           });
}

}  // namespace Engine
