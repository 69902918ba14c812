// The backend's JSON value and its clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/base/message.h"

namespace Backend {

using Value = nlohmann::json;
using Clock = std::function<int64_t()>;  // Milliseconds since 1970.

// The result may be nested to any depth: do not copy, compare or print it before that has been checked.
inline Value ParseValue(const std::string& text) {
    Value value = Value::parse(text, nullptr, false);
    if (value.is_discarded()) throw Refusal(Status::BadRequest, "Invalid JSON");
    return value;
}

// Null when there is no such member.
inline const Value& Member(const Value& object, const std::string& key) {
    static const Value kNull;
    const auto member = object.find(key);
    return member == object.end() ? kNull : *member;
}

// Empty when there is no such member or it is no text.
inline std::string TextMember(const Value& object, const std::string& key) {
    const Value& member = Member(object, key);
    return member.is_string() ? member.get<std::string>() : "";
}

}  // namespace Backend
