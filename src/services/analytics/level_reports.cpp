// What AnalyticsManager reports of levels and tutorials.
#include "core/common/game_constants.h"
#include "economy/adverts/reward_manager.h"
#include "engine/base/log.h"
#include "level/hud/level_timer_ui.h"
#include "level/records/level_data.h"
#include "services/analytics/reporting.h"

namespace Systems {

using namespace Reporting;

void AnalyticsManager::StartLevel(int currentLevel) {
    LogEvent("level_start", {{"level", currentLevel}});
    // The level comes from the caller, but the level count is read from the player's record, so
    // the order of this call and any change to that count matters.
    Level_Start(currentLevel, Player().level_count);
}

void AnalyticsManager::FinishLevel(Word result, int currentLevel, float gamePlayTimeSeconds, int tapCount,
                                   int dragCount, int attemptCount) {
    // Only an exact match with level_event_win gives "True"; every other result gives "False". The
    // result itself is sent as well, so the different ways of not winning stay apart.
    const std::string success = Flag(result == GameConstants::level_event_win);
    LogEvent("level_end", {{"level", currentLevel},
                           {"success", success},
                           {"game_session_time", gamePlayTimeSeconds},
                           {"tap_count", tapCount},
                           {"drag_count", dragCount},
                           {"result", result},
                           {"attempt_count", std::to_string(attemptCount)}});
    Log::Info("LEVELEND_EVENT||LEVEL: {0} RESULT: {1} . SUCCESS: {2}. TIME : {3}. Attemptcount: {4} ",
              currentLevel, result, success, gamePlayTimeSeconds, attemptCount);
}

void AnalyticsManager::Level_Finish(Named result, Named gameType, int continue_count) {
    try {
        // The conversion cuts off the fraction: 59.9 seconds are reported as 59.
        const int seconds = int(LevelTimerUI::GetTimePassed());
        // These five members are common to the analytics event and its mirrored line, which differ
        // only in the names and source of the leading ones.
        const Json::Members outcome = {{"level_diff", LevelData::GetCurrentLevelDiff()},
                                       {"game_type", gameType.text},
                                       {"result", result.text},
                                       {"time", seconds},
                                       {"continue", continue_count}};
        // Takes its list by value and appends the outcome to that copy, so outcome stays unchanged
        // for the second use. Two leading members and the five above give seven.
        const auto after = [&](Json::Members first) {
            first.insert(first.end(), outcome.begin(), outcome.end());
            return first;
        };
        LogEvent("level_finish", after({SavedLevel(), {"lvl_count", Player().level_count}}));
        GenerateStringForEventLogs(
            "level_finish", after({{"level_number", Player().level}, {"level_count", Player().level_count}}));
        // The reset comes last, once both reports have gone through; an exception in either one
        // skips it.
        RewardManager::ContinueGameCount = 0;
    } catch (const std::exception& error) {
        Log::Error("Exception during Level_Finish : {}", error.what());
    }
}

// The level is the caller's, not the one in the player's record.
void AnalyticsManager::SelectPreGameBooster(int currentLevel, Word boosterName) {
    LogEvent("select_item", {{"level", currentLevel}, {"item_name", boosterName}});
}

void AnalyticsManager::GameTutorialBegin() {
    LogEvent("tutorial_begin");
}

void AnalyticsManager::GameTutorialComplete() {
    LogEvent("tutorial_complete");
}

void AnalyticsManager::GameTutorialSkipped() {
    LogEvent("game_tutorial_skipped");
}

void AnalyticsManager::BroomTutorialBegin() {
    LogEvent("tutorial_begin");
}

void AnalyticsManager::BroomTutorialCompleted() {
    LogEvent("broom_tutorial_completed");
}

void AnalyticsManager::BroomTutorialSkipped() {
    LogEvent("broom_tutorial_skipped");
}

}  // namespace Systems
