// What AnalyticsManager reports of adverts.
#include "engine/base/log.h"
#include "services/analytics/reporting.h"

namespace Systems {

using namespace Reporting;

namespace {

// This helper and the three below fix the parameter names, so that events carrying the same fact
// can be compared; renaming one here changes every event that uses it.
Json::Member Unit(const std::string& adUnitId) {
    return {"ad_unit_name", adUnitId};
}

Json::Member Placement(const AdInfo& adInfo) {
    return {"placement", adInfo.placement};
}

Json::Member Source(const AdInfo& adInfo) {
    return {"ad_source", adInfo.networkName};
}

Json::Member Error(AdErrorCode code) {
    return {"ad_error_code", NameOf(code)};
}

// Shared by the loaded and the failed waterfall, so both begin alike in the log.
void PrintHeading(const AdWaterfall& waterfall) {
    Log::Info("Waterfall Name: {} and Test Name: {}", waterfall.name, waterfall.testName);
    Log::Info("Waterfall latency was: {} milliseconds", waterfall.latencyMs);
}

}  // namespace

// Folds the advert service's codes into fewer causes and keeps no state: the answer depends on the
// argument alone. NetworkTimeout and NoNetwork, for example, both become Offline.
AdError AnalyticsManager::GetLatestAdError(AdErrorCode code) {
    switch (code) {
        // A code that says nothing about the cause is Undefined, which is kept apart from Unknown,
        // the answer for a code this switch does not list.
        case AdErrorCode::Unspecified: return AdError::Undefined;
        case AdErrorCode::NoFill:
        case AdErrorCode::AdNotReady: return AdError::NoFill;
        case AdErrorCode::NetworkError:
        case AdErrorCode::NetworkTimeout:
        case AdErrorCode::NoNetwork: return AdError::Offline;
        case AdErrorCode::AdDisplayFailed:
        case AdErrorCode::AdLoadFailed: return AdError::InternalError;
    }
    // Placed behind the switch instead of in a default label, so that compilers can still warn
    // about an enumerator without a case.
    return AdError::Unknown;
}

void AnalyticsManager::RewardedAdRequested(Word adUnitId, Named rewardState) {
    // The reward state travels as ad_placement here but as placement in RewardedAdShowed; queries
    // over both events need both names.
    LogEvent("rewarded_ad_requested", {SavedLevel(), Unit(adUnitId), {"ad_placement", rewardState.text}});
}

void AnalyticsManager::RewardedAdLoaded(const AdInfo& adInfo) {
    LogEvent("rewarded_ad_loaded", {SavedLevel(), Placement(adInfo), Source(adInfo)});
}

// The unit is accepted but not sent, so failures can be grouped by error code and level, not by
// unit.
void AnalyticsManager::RewardedAdFailed(Word, AdErrorCode code) {
    LogEvent("rewarded_ad_failed", {SavedLevel(), Error(code)});
}

void AnalyticsManager::RewardedAdShowed(Named rewardState) {
    LogEvent("rewarded_ad_showed", {SavedLevel(), {"placement", rewardState.text}});
    // A user property outlasts the event, so later events are also attributed to the reward type
    // shown last.
    SetUserProperty("rewarded_ad_type", rewardState.text);
}

void AnalyticsManager::RewardedAdTriggered() {
    LogEvent("rewarded_ad_triggered", {SavedLevel()});
}

void AnalyticsManager::RewardedAdClicked(const AdInfo& adInfo) {
    LogEvent("rewarded_ad_clicked", {SavedLevel(), Placement(adInfo), Source(adInfo)});
}

// The level comes from the caller and not from SavedLevel, so the two can differ if the record has
// moved on.
void AnalyticsManager::RewardedAdReward(int levelNumber, Named rewardState) {
    LogEvent("rewarded_ad_rewardstate", {{"level", levelNumber}, {"reward_state", rewardState.text}});
}

void AnalyticsManager::RewardedAdDismissed() {
    LogEvent("rewarded_ad_dismissed", {SavedLevel()});
}

// The banner events, from here to BannerAdClicked, carry no level, unlike the interstitial ones
// below.
void AnalyticsManager::BannerAdRequested(Word adUnitId) {
    LogEvent("banner_ad_requested", {Unit(adUnitId)});
}

void AnalyticsManager::BannerAdLoaded(const AdInfo& adInfo) {
    LogEvent("banner_ad_loaded", {Placement(adInfo), Source(adInfo)});
}

void AnalyticsManager::BannerAdFailed(Word, AdErrorCode code) {
    LogEvent("banner_ad_failed", {Error(code)});
}

void AnalyticsManager::BannerAdShowed(Word adUnitId) {
    LogEvent("banner_ad_showed", {Unit(adUnitId)});
}

void AnalyticsManager::BannerAdClicked(const AdInfo& adInfo) {
    LogEvent("banner_ad_clicked", {Placement(adInfo), Source(adInfo)});
}

void AnalyticsManager::InterstitialAdRequested(Word adUnitId) {
    LogEvent("interstitial_ad_requested", {SavedLevel(), Unit(adUnitId)});
}

// The unnamed unit is not part of the event; placement and network identify the advert, as they do
// for the rewarded one.
void AnalyticsManager::InterstitialAdLoaded(Word, const AdInfo& adInfo) {
    LogEvent("interstitial_ad_loaded", {SavedLevel(), Placement(adInfo), Source(adInfo)});
}

void AnalyticsManager::InterstitialAdShowed(const AdInfo& adInfo) {
    LogEvent("interstitial_ad_showed", {SavedLevel(), Placement(adInfo), Source(adInfo)});
}

void AnalyticsManager::InterstitialAdFailed(Word, AdErrorCode code) {
    LogEvent("interstitial_ad_failed", {SavedLevel(), Error(code)});
}

// Triggered and dismissed name the unit, while showed and clicked name placement and network,
// because the former receive no AdInfo.
void AnalyticsManager::InterstitialAdTriggered(Word adUnitId) {
    LogEvent("interstitial_ad_triggered", {SavedLevel(), Unit(adUnitId)});
}

void AnalyticsManager::InterstitialAdDismissed(Word adUnitId) {
    LogEvent("interstitial_ad_dismissed", {SavedLevel(), Unit(adUnitId)});
}

void AnalyticsManager::InterstitialAdClicked(const AdInfo& adInfo) {
    LogEvent("interstitial_ad_clicked", {SavedLevel(), Placement(adInfo), Source(adInfo)});
}

// Written to the log alone; no analytics event is sent. A waterfall without responses prints just
// its heading.
void AnalyticsManager::InterstitialLoadWaterfallInfo(Word, const AdInfo& adInfo) {
    PrintHeading(adInfo.waterfall);
    for (const AdWaterfall::Response& response : adInfo.waterfall.responses) {
        Log::Info("Network -> {}\n...adLoadState: {}\n...latency: {} milliseconds\n...credentials: {}",
                  response.network, response.loadState, response.latencyMs, response.credentials);
    }
}

// Takes the waterfall from the error, since no advert was loaded, and prints each network's error
// in place of its load state.
void AnalyticsManager::InterstitialFailedWaterfallInfo(Word, const AdErrorInfo& errorInfo) {
    PrintHeading(errorInfo.waterfall);
    for (const AdWaterfall::Response& response : errorInfo.waterfall.responses) {
        Log::Info("Network -> {}\n...latency: {} milliseconds\n...credentials: {}\n...error: {}",
                  response.network, response.latencyMs, response.credentials, response.error);
    }
}

}  // namespace Systems
