// The words that the reports of AnalyticsManager are put together from. For this folder only.
#pragma once

#include "core/record/player_data_state.h"
#include "platform/analytics/analytics.h"
#include "services/analytics/analytics_manager.h"

namespace Systems::Reporting {

using Analytics::LogEvent;

// The longest text that the analytics service takes.
inline constexpr size_t kLongestText = 100;

// The next level to play; the last one completed; and that one as "Level12".
Json::Member SavedLevel();
Json::Member MenuLevel();
std::string LevelText();

std::string Flag(bool flag);
std::string Cut(std::string_view text);

// Mirrors an event in the log.
void GenerateStringForEventLogs(std::string_view event, const Json::Members& parameters);

}  // namespace Systems::Reporting
