/*
 * Starts the attribution and game-analytics services and passes on what each advert earned. The
 * attribution environment is fixed when InitializeAdjustSDK runs, so IsAdjustTestMode has to be
 * set before that call.
 */
#include "services/analytics/adjust_handler.h"

#include "core/common/game_constants.h"
#include "engine/base/build.h"
#include "engine/base/log.h"
#include "platform/analytics/analytics.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr GameConstants::Setting Adjustoken{"attribution.appToken"};
constexpr GameConstants::Setting kAppSecret{"attribution.appSecret"};

}  // namespace

void AdjustHandler::InitializeAdjustSDK() {
    using enum Attribution::Environment;
    // Either condition is enough: a release build with the test flag set still reports to the
    // sandbox, with verbose logging.
    const bool isSandbox = kIsDebugBuild || IsAdjustTestMode;
    Log::Info("{}",
              isSandbox ? "Adjust Environment is Sandbox mode." : "Adjust Environment is Production mode.");
    Attribution::Start({.appToken = Adjustoken(),
                        .environment = isSandbox ? Sandbox : Production,
                        .verboseLog = isSandbox,
                        .sendInBackground = true,
                        .appSecret = kAppSecret()});
    Log::Info("Adjust is started..{}", Attribution::DeviceId());
}

void AdjustHandler::TrackAdRevenue(const AdInfo& adInfo) {
    Attribution::TrackAdRevenue({.source = "applovin_max_sdk",
                                 .revenue = adInfo.revenue,
                                 .currency = "USD",
                                 .network = adInfo.networkName,
                                 .adUnit = adInfo.adUnitId,
                                 .placement = adInfo.placement});
    Log::Info("Adjust track ad revenue.");
    // The same amount also climbs the threshold ladder, so one advert can cause several further
    // attribution events.
    AnalyticsManager::TrackeCPMValue(adInfo.revenue);
}

void GameAnalyticsInit::Start() {
    // Initialization comes before the subscription to impressions, which belongs to the same
    // service.
    GameAnalytics::Initialize();
    Log::Info("game analytics Initialize");
    GameAnalytics::SubscribeToImpressions();
}

}  // namespace Systems
