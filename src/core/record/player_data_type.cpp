#include "core/record/player_data_type.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Systems::DataParser {
namespace {

using enum PlayerDataType;

enum class Naming { Both, Read, Code };

struct Key {
    PlayerDataType type;
    Naming naming;
};

constexpr Key kKeys[] = {
#define STACKMOOR_KEY(key, naming, field) {key, Naming::naming},
    STACKMOOR_PLAYER_DATA(STACKMOOR_KEY)
#undef STACKMOOR_KEY
};

template <Naming naming>
constexpr auto Named() {
    constexpr size_t count = std::ranges::count(kKeys, naming, &Key::naming);
    std::array<PlayerDataType, count> types{};
    std::ranges::copy(kKeys | std::views::filter([](Key key) { return key.naming == naming; }) |
                          std::views::transform(&Key::type),
                      types.begin());
    return types;
}

constexpr auto kReadAndWritten = Named<Naming::Both>();
constexpr auto kOnlyRead = Named<Naming::Read>();

}  // namespace

std::optional<PlayerDataType> FindPlayerDataType(std::string_view key) {
    const auto isNamed = [key](PlayerDataType type) { return EqualsIgnoreCase(EnumName(type), key); };
    for (PlayerDataType type : kReadAndWritten) {
        if (isNamed(type)) return type;
    }
    for (PlayerDataType type : kOnlyRead) {
        if (isNamed(type)) return type;
    }
    return std::nullopt;
}

PlayerDataType StringToPlayerDataType(std::string_view key) {
    if (const auto type = FindPlayerDataType(key)) return *type;
    Log::Warning("{}", UnknownKeyLine(key));
    return customData;
}

std::string PlayerDataTypeToString(PlayerDataType key) {
    return std::ranges::count(kReadAndWritten, key) ? ToLower(EnumName(key)) : "INVALID";
}

std::string ParseToSnakeCase(std::string_view text) {
    return ReplaceAll(ReplaceAll(ToLower(text), "-", "_"), " ", "_");
}

std::string UnknownKeyLine(std::string_view key) {
    return fmt::format(
        "There is no variable called : {} in the PlayerDataState class. Please check the key value!", key);
}

}  // namespace Systems::DataParser
