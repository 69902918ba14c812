// The names of an enumeration's members, read from the compiler. Values must lie from 0 to 63.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

inline constexpr size_t kEnumValueLimit = 64;

template <auto Value>
consteval std::string_view MemberName() {
    // The signature ends in "Value = Type::Member]", or in "Value = (Type)5]" for a value with no member.
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(" :)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <class Enum, size_t... Values>
consteval auto MemberNames(std::index_sequence<Values...>) {
    return std::array{MemberName<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto kMemberNames = MemberNames<Enum>(std::make_index_sequence<kEnumValueLimit>());

}  // namespace Detail

// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < Detail::kEnumValueLimit ? Detail::kMemberNames<Enum>[index] : std::string_view{};
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (size_t i = 0; i < Detail::kEnumValueLimit; ++i) {
        if (!Detail::kMemberNames<Enum>[i].empty()) values.push_back(static_cast<Enum>(i));
    }
    return values;
}

// The member with exactly this name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (Enum value : EnumValues<Enum>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace Engine
