// What the rules of the live events have in common: when they unlock, their countdowns and how they pay.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/record/player_data_type.h"
#include "core/record/reward_info.h"
#include "platform/device/date_time.h"

namespace Systems {

// So many levels have to be completed before an event's button shows.
namespace EventUnlockLevel {
inline constexpr int kDailyChallenge = 21;
inline constexpr int kSeasonalTreasure = 30;
inline constexpr int kSeasonalPass = 36;
inline constexpr int kBalloonRace = 40;
inline constexpr int kIslandQuest = 45;
}  // namespace EventUnlockLevel

// "1d 5h", "3h 20m" or "45m 10s". Time that has run out reads "0m 0s".
std::string EventCountdown(TimeSpan left);
// How the analytics tell one season from the next: by its end, "3_31_2027".
std::string EventSeasonTag(DateTime end);

// The value of that name, in any case; coins for a name that is none.
PlayerDataType EventRewardKind(std::string_view type);
void PayEventRewards(const std::vector<RewardInfo>& rewards);

}  // namespace Systems
