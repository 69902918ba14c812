// Errors, user properties and attribution.
#include "services/analytics/analytics_manager.h"

#include "core/common/game_constants.h"
#include "core/common/logger.h"
#include "core/record/data_manager.h"
#include "economy/lives/life_manager.h"
#include "services/analytics/reporting.h"
#include "services/setup/firebase_manager.h"

namespace Systems {

using namespace Reporting;

namespace {

// The part common to both LogError overloads; it does not depend on Firebase, so errors during
// startup are still recorded.
void ReportError(const std::string& message) {
    Logger::LogColor(message, "red");
    GameAnalytics::ErrorEvent(GameAnalytics::Severity::Error, message);
}

}  // namespace

void AnalyticsManager::Awake() {
    // The handlers are static and take no level or life count, so they have to look the new values
    // up themselves.
    DataManager::OnLevelNumberChanged.Subscribe(*this, TrackLevelUp);
    LifeManager::OnLifeCountUpdated.Subscribe(*this, LifeChangedEvent);
}

void AnalyticsManager::SetUserProperty(Word name, Word value) {
    try {
        // A std::exception ends here in the log, so a property that cannot be set does not
        // interrupt the game flow that reported it.
        Analytics::SetUserProperty(name, value);
    } catch (const std::exception& error) {
        Log::Error("There is an error during set user property. Name:{}, Value: {}. Error: {}", name, value,
                   error.what());
    }
}

void AnalyticsManager::LogError(Word errorMessage) {
    ReportError(errorMessage);
    // Crash reports belong to Firebase and are skipped until it is initialized; the message is not
    // queued for later.
    if (FirebaseManager::IsFirebaseInitialized()) CrashReports::Log(errorMessage);
}

void AnalyticsManager::LogError(Word errorMessage, const std::exception& error) {
    ReportError(errorMessage);
    // The crash report receives the exception, while the message goes to the log and to
    // GameAnalytics.
    if (FirebaseManager::IsFirebaseInitialized()) CrashReports::LogException(error);
}

void AnalyticsManager::LogInfoMessage(Word message) {
    Logger::LogColor(message, "green");
    GameAnalytics::ErrorEvent(GameAnalytics::Severity::Info, message);
    // A text longer than the limit is left out of the event whole instead of being cut; the log
    // and GameAnalytics have received it already.
    if (CharacterCount(message) <= kLongestText && FirebaseManager::IsFirebaseInitialized()) {
        LogEvent("custom_log", {{"message", message}});
    }
}

void AnalyticsManager::LogServerDataUploadSize(double sizeInKB) {
    GameAnalytics::DesignEvent("playerdatauploadsize", sizeInKB);
}

void AnalyticsManager::ResetAnalyticsData() {
    Log::Info("Reset analytics data.");
    Analytics::ResetData();
}

void AnalyticsManager::SendApplicationClosedEvent() {
    GameAnalytics::DesignEvent("Application_Closed");
    LogEvent("Application_Closed");
}

std::string AnalyticsManager::LevelToGAString(int level) {
    return fmt::format("Level{}", level);
}

// A record at level 13 gives 12, the last level completed, and a new one at level 1 gives 0.
int AnalyticsManager::GetCurrentLevelForMenuScene() {
    return Player().level - 1;
}

void AnalyticsManager::SendAdjustTrackEvent(Word eventToken) {
    Attribution::TrackEvent(eventToken);
}

void AnalyticsManager::TrackIAPRevenueAdjust(double amount, Word currency, Word transactionId) {
    Attribution::TrackRevenue(GameConstants::IAP_adjust_eventToken(), amount, currency, transactionId);
}

void AnalyticsManager::TrackLevelUp() {
    using namespace GameConstants;
    // Compared for equality, so each milestone fires when exactly that level has been completed: a
    // record at level 13 sends the token for 12, one at level 14 sends none.
    constexpr std::pair<int, Setting> kMilestones[] = {{6, adjust_levelUp_6},
                                                       {12, adjust_levelUp_12},
                                                       {24, adjust_levelUp_24},
                                                       {36, adjust_levelUp_36},
                                                       {48, adjust_levelUp_48}};
    const int completed = GetCurrentLevelForMenuScene();
    SetUserProperty("level", std::to_string(completed));
    SendAdjustTrackEvent(adjust_eventLevelUp());
    for (const auto& [level, token] : kMilestones) {
        // A milestone without a configured token is passed over.
        if (level == completed && !token().empty()) SendAdjustTrackEvent(token());
    }
}

void AnalyticsManager::TrackeCPMValue(double revenue) {
    using namespace GameConstants;
    constexpr std::pair<double, Setting> kLadder[] = {{0.02, adjust_eCpm20000}, {0.015, adjust_eCpm15000},
                                                      {0.01, adjust_eCpm10000}, {0.005, adjust_eCpm5000},
                                                      {0.002, adjust_eCpm2000}, {0.001, adjust_eCpm1000},
                                                      {0.0005, adjust_eCpm500}, {0.00025, adjust_eCpm250}};
    // There is no break, so an amount fires each step it reaches. Revenue of 0.006 sends five
    // events, from 0.005 down to 0.00025; 0.02 sends all eight, and 0.0002 none.
    for (const auto& [threshold, token] : kLadder) {
        if (revenue >= threshold) SendAdjustTrackEvent(token());
    }
}

}  // namespace Systems
