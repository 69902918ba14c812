// The keys of the player record's integer values, and the texts that rewards and prices name them by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/systems.h"

namespace Systems {

// The one list of the keys, in the enum's order. Each row: the key; whether a text may name it (Both:
// rewards, prices and the record's texts read and write it; Read: a text may name it but it is never written
// as one; Code: only code uses it); and where the record holds it, or nullptr for a key with no integer of
// its own. `record` is the PlayerDataState.
#define STACKMOOR_PLAYER_DATA(KEY)                                              \
    KEY(level, Both, &record.level)                                             \
    KEY(levelChest, Code, &record.levelChest)                                   \
    KEY(coinChest, Code, &record.coinChest)                                     \
    KEY(starChest, Code, &record.starChest)                                     \
    KEY(taskChest, Code, &record.taskChest)                                     \
    KEY(prizeBar, Code, &record.currentPrizeBarIndex)                           \
    KEY(collectedSeasonalObject, Code, &record.collectedSeasonalObject)         \
    KEY(completedTaskCount, Code, &record.completedTaskCount)                   \
    KEY(broom, Both, &record.broom)                                             \
    KEY(collection, Both, &record.collection)                                   \
    KEY(life, Both, &record.life)                                               \
    KEY(coin, Both, &record.coin)                                               \
    KEY(star, Read, &record.star)                                               \
    KEY(cumulativeStar, Code, &record.cumulativeStar)                           \
    KEY(cumulativeCoin, Code, &record.cumulativeCoin)                           \
    KEY(gem, Both, &record.gem)                                                 \
    KEY(bomb, Both, &record.bomb)                                               \
    KEY(hint, Both, &record.hint)                                               \
    KEY(magnet, Both, &record.magnet)                                           \
    KEY(timeBooster, Both, &record.timeBooster)                                 \
    KEY(mushroomBooster, Both, &record.mushroomBooster)                         \
    KEY(lightningBooster, Both, &record.lightningBooster)                       \
    KEY(freezeTimeBooster, Both, &record.freezeTimeBooster)                     \
    KEY(effects, Both, &record.effects)                                         \
    KEY(music, Both, &record.music)                                             \
    KEY(vibration, Both, &record.vibration)                                     \
    KEY(customData, Code, nullptr)                                              \
    KEY(feedbackStarGiven, Code, nullptr)                                       \
    KEY(feedbackGiven, Code, nullptr)                                           \
    KEY(infiniteLife, Read, nullptr)                                            \
    KEY(infiniteLightningBooster, Read, nullptr)                                \
    KEY(infiniteMushroomBooster, Read, nullptr)                                 \
    KEY(infiniteFreezeTimeBooster, Read, nullptr)                               \
    KEY(leagueRoundCumulative, Code, &record.leagueProgression.roundCumulative) \
    KEY(leagueRoundCurrent, Code, &record.leagueProgression.roundCurrent)       \
    KEY(leagueScoreCumulative, Code, &record.leagueProgression.scoreCumulative) \
    KEY(leagueScoreCurrent, Code, &record.leagueProgression.scoreCurrent)

enum class PlayerDataType {
#define STACKMOOR_KEY(key, naming, field) key,
    STACKMOOR_PLAYER_DATA(STACKMOOR_KEY)
#undef STACKMOOR_KEY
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
