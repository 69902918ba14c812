// The keys of the player record's integer values, and the texts that rewards and prices name them by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/systems.h"

namespace Systems {

enum class PlayerDataType {
    level,
    levelChest,
    coinChest,
    starChest,
    taskChest,
    prizeBar,
    collectedSeasonalObject,
    completedTaskCount,
    broom,
    collection,
    life,
    coin,
    star,
    cumulativeStar,
    cumulativeCoin,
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
    vibration,
    customData,
    feedbackStarGiven,
    feedbackGiven,
    infiniteLife,
    infiniteLightningBooster,
    infiniteMushroomBooster,
    infiniteFreezeTimeBooster,
    leagueRoundCumulative,
    leagueRoundCurrent,
    leagueScoreCumulative,
    leagueScoreCurrent,
};

namespace DataParser {

// Case does not count. A text that names no value, or one that only code may use, gives nothing.
std::optional<PlayerDataType> FindPlayerDataType(std::string_view key);
// As FindPlayerDataType, for a key that should name a value: customData and a warning when it does not.
PlayerDataType StringToPlayerDataType(std::string_view key);
std::string PlayerDataTypeToString(PlayerDataType key);
std::string ParseToSnakeCase(std::string_view text);

std::string UnknownKeyLine(std::string_view key);

}  // namespace DataParser
}  // namespace Systems
