/*
 * Gives the reports their shared pieces: the level as a number or text, flags and cut texts as
 * strings, and a copy of an event as one log line.
 */
#include "services/analytics/reporting.h"

#include "core/common/logger.h"

namespace Systems::Reporting {

Json::Member SavedLevel() {
    return {"level", Player().level};
}

Json::Member MenuLevel() {
    return {"level", AnalyticsManager::GetCurrentLevelForMenuScene()};
}

std::string LevelText() {
    return AnalyticsManager::LevelToGAString(AnalyticsManager::GetCurrentLevelForMenuScene());
}

std::string Flag(bool flag) {
    return flag ? "True" : "False";
}

std::string Cut(std::string_view text) {
    return FirstCharacters(text, kLongestText);
}

void GenerateStringForEventLogs(std::string_view event, const Json::Members& parameters) {
    std::string line = fmt::format("EVENT:{}", event);
    for (const auto& [name, value] : parameters) {
        // Strings are written without the quotes that Dump would add: an index of 3 gives
        // ",index:3", a flag ",success:True".
        line += fmt::format(",{}:{}", name, value.IsString() ? value.AsString() : value.Dump());
    }
    Logger::LogColor(line, "green");
}

}  // namespace Systems::Reporting
