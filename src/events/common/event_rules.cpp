/*
 * Formats countdowns and season tags for the live events, and turns the reward names of served
 * data into kinds that are paid into the player's state.
 */
#include "events/common/event_rules.h"

#include <fmt/format.h>

#include "core/record/data_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"

namespace Systems {

std::string EventCountdown(TimeSpan left) {
    // A negative span becomes zero here, so the branches below never have to print negative parts.
    left = std::max(left, TimeSpan());
    if (left.Days() > 0) return fmt::format("{0}d {1}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return fmt::format("{0}h {1}m", left.Hours(), left.Minutes());
    return fmt::format("{0}m {1}s", left.Minutes(), left.Seconds());
}

std::string EventSeasonTag(DateTime end) {
    return fmt::format("{}_{}_{}", end.Month(), end.Day(), end.Year());
}

PlayerDataType EventRewardKind(std::string_view type) {
    // The first name that matches wins. A misspelt type reaches the fallback, and PayEventRewards
    // then pays its amount as coins.
    for (const PlayerDataType kind : EnumValues<PlayerDataType>()) {
        if (EqualsIgnoreCase(EnumName(kind), type)) return kind;
    }
    return PlayerDataType::coin;
}

void PayEventRewards(const std::vector<RewardInfo>& rewards) {
    for (const RewardInfo& reward : rewards) {
        DataManager::AddToPlayerState(EventRewardKind(reward.type), reward.amount);
    }
}

}  // namespace Systems
