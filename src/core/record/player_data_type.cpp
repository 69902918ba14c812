/*
 * Translates between the record's keys and the texts that name them. Two lists decide what a text
 * may reach: keys in the first go both ways, while keys in the second can be found from a text but
 * are not written back as one. A key in neither list is out of reach for texts, whatever its enum
 * name.
 */
#include "core/record/player_data_type.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Systems::DataParser {
namespace {

using enum PlayerDataType;

constexpr PlayerDataType kReadAndWritten[] = {level,
                                              broom,
                                              collection,
                                              life,
                                              coin,
                                              gem,
                                              bomb,
                                              hint,
                                              magnet,
                                              timeBooster,
                                              mushroomBooster,
                                              lightningBooster,
                                              freezeTimeBooster,
                                              effects,
                                              music,
                                              vibration};
// FindPlayerDataType accepts "star", but PlayerDataTypeToString gives "INVALID" for it.
constexpr PlayerDataType kOnlyRead[] = {star, infiniteLife, infiniteLightningBooster, infiniteMushroomBooster,
                                        infiniteFreezeTimeBooster};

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

// The text "customData" also ends in the warning, since that key is in neither list.
PlayerDataType StringToPlayerDataType(std::string_view key) {
    if (const auto type = FindPlayerDataType(key)) return *type;
    Log::Warning("{}", UnknownKeyLine(key));
    return customData;
}

// The lower-case result can be read back because the search ignores case: timeBooster becomes
// "timebooster", which finds timeBooster again.
std::string PlayerDataTypeToString(PlayerDataType key) {
    return std::ranges::count(kReadAndWritten, key) ? ToLower(EnumName(key)) : "INVALID";
}

// "Freeze-Time Booster" becomes "freeze_time_booster", but capitals do not start a new word:
// "timeBooster" becomes "timebooster". The search does not skip underscores, so "time_booster"
// finds no key.
std::string ParseToSnakeCase(std::string_view text) {
    return ReplaceAll(ReplaceAll(ToLower(text), "-", "_"), " ", "_");
}

std::string UnknownKeyLine(std::string_view key) {
    return fmt::format(
        "There is no variable called : {} in the PlayerDataState class. Please check the key value!", key);
}

}  // namespace Systems::DataParser
