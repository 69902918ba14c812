/*
 * Drives the advert service through its callbacks. Start subscribes and initializes; once the
 * service answers, rewarded adverts, and interstitials unless their removal was bought, get their
 * handlers and a first load. From then on the cycle feeds itself: a failed load is tried again
 * after a growing wait, and an advert that was hidden or could not be displayed brings on the next
 * load. Requests to show one go through only if the service has an advert ready.
 * GamePauseOnShowingAd goes up before an advert is shown and comes down in the callbacks that end
 * it.
 */
#include "economy/adverts/ad_manager.h"

#include "core/common/game_constants.h"
#include "core/connection/connection_state_manager.h"
#include "core/panels/generic_flying_text.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "economy/adverts/remove_ads_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "platform/analytics/analytics.h"
#include "services/analytics/adjust_handler.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr GameConstants::Setting kSdkKey{"adverts.sdkKey"};
constexpr GameConstants::Setting kInterstitialUnit{"adverts.interstitialUnit"};
constexpr GameConstants::Setting kRewardedUnit{"adverts.rewardedUnit"};
constexpr GameConstants::Setting kBannerUnit{"adverts.bannerUnit"};

// Caps the wait between load attempts at 2 to the power of 6, which is 64 seconds.
constexpr int kMostDoublings = 6;
// Shared by the wait before an END advert and the one in QuickAdBreak.
constexpr float kBreakSeconds = 1;

// The range that gives the player's level an advert of that placement, unless it has had it.
const LevelRange* DueRange(AdPlacementType type) {
    const int level = Player().level;
    const auto* ranges = InterAdsConfigData::GetInterAdsLevelRange(type);
    // Only the level of the last showing is remembered, so replaying that level brings no second
    // advert. For a placement that has shown nothing yet, operator[] adds an entry of 0.
    if (!ranges || RemoveAdsManager::IsRemoveAdsPurchased() || AdManager::ADWatchConfigDict[type] == level) {
        return nullptr;
    }
    // The first range that holds wins, so their order matters where they overlap. A range from 10
    // to 30 with a frequency of 5 holds at 10, 15 and 30, but not at 12.
    for (const LevelRange& range : *ranges) {
        // Points into InterstitialAdConfig, so it is good only until that list changes.
        if (range.Holds(level)) return &range;
    }
    return nullptr;
}

// The format is sent in capitals, so Rewarded becomes REWARDED. The currency is fixed, which means
// that the revenue must come in US dollars.
void TrackAdRevenuePaid(AdFormat format, const AdInfo& adInfo) {
    Analytics::LogEvent("custom_ad_impression", {{"ad_platform", "AppLovin"},
                                                 {"ad_source", adInfo.networkName},
                                                 {"ad_unit_name", adInfo.adUnitId},
                                                 {"ad_format", ToUpper(EnumName(format))},
                                                 {"value", adInfo.revenue},
                                                 {"currency", "USD"},
                                                 {"placement", adInfo.placement},
                                                 {"countryCode", Adverts().CountryCode()}});
}

void ShowNoAdvertWarning(RewardState state) {
    const auto toast = GenericFlyingText::Instance();
    // A scene without a toast gives no warning at all.
    if (!toast) return;
    const bool isForPlaying = state == RewardState::DailyChallengePlayAgainAd;
    // The connection is asked about first: online, the text is the same for every reward, and only
    // offline does the state choose the words.
    const char* text = ConnectionStateManager::IsOnline() ? "Ads are not ready, please try later"
                       : isForPlaying                     ? "Turn on your internet to play!"
                                                          : "Turn on your internet to get this reward";
    if (isForPlaying || state == RewardState::SeasonalTreasure) {
        toast->Animate(text, Vec3(0), {800, 200}, 52);
    } else {
        toast->Animate(text);
    }
}

}  // namespace

void AdManager::Start() {
    // Subscribed before Initialize is called, so that even an immediate answer finds its handler.
    Adverts().OnInitialized.Subscribe(*this, &AdManager::OnServiceInitialized);
    Adverts().SetUserId(UserInfo::GetUserID());
    Log::Info("User ID set to MAX sdk.");
    Adverts().Initialize(kSdkKey());
}

void AdManager::OnServiceInitialized() {
    Log::Info("MAX SDK Initialized");
    // Bought removal spares the player interstitials only. Rewarded adverts are set up regardless,
    // because they are shown at the player's own request.
    if (!RemoveAdsManager::IsRemoveAdsPurchased()) InitializeInterstitialAds();
    InitializeRewardedAds();
    if (IsBannerActive) InitializeBannerAds();
    AdjustHandler::Instance()->InitializeAdjustSDK();
}

// The handlers are all in place before the first load at the end, so its result cannot be missed.
void AdManager::InitializeInterstitialAds() {
    AdCallbacks& on = Adverts().Callbacks(AdFormat::Interstitial);
    on.OnLoaded.Subscribe(*this, [this] {
        Log::Info("Interstitial loaded");
        // After a success the next failure starts again from the shortest wait.
        interstitialRetryAttempt = 0;
    });
    on.OnLoadFailed.Subscribe(*this, [this](const AdErrorInfo& error) {
        Log::Info("Interstitial failed to load with error code: {}", NameOf(error.code));
        AnalyticsManager::InterstitialAdFailed(kInterstitialUnit(), error.code);
        // Counted up before the call, so the first failure in a row passes 1 and waits 2 seconds,
        // and the second passes 2 and waits 4.
        Retry(&AdManager::LoadInterstitial, ++interstitialRetryAttempt);
    });
    on.OnDisplayFailed.Subscribe(*this, [this](const AdErrorInfo& error) {
        Log::Info("Interstitial failed to display with error code: {}", NameOf(error.code));
        AnalyticsManager::InterstitialAdFailed(kInterstitialUnit(), error.code);
        // The flag went up before the advert was shown. Without this it would stay up, and a later
        // pause would still be put down to an advert.
        SetCoveringScreen(false);
        // Loads again without a wait, as it was the display that failed and not the load.
        LoadInterstitial();
    });
    on.OnClicked.Subscribe(*this, AnalyticsManager::InterstitialAdClicked);
    on.OnHidden.Subscribe(*this, [this] {
        Log::Info("Interstitial dismissed");
        LoadInterstitial();
        SetCoveringScreen(false);
        // Comes last, so listeners find the pause flag down and the next load already asked for.
        OnInterstitialAdClosed();
    });
    SubscribeToRevenue(AdFormat::Interstitial);
    Log::Info("Interstitial ads initialized.");
    LoadInterstitial();
}

// Follows the interstitial pattern, and also keeps RewardedAdLoaded and tells RewardManager how
// the advert went. Earning the reward and closing the advert are separate callbacks, so neither
// handler may assume that the other has run.
void AdManager::InitializeRewardedAds() {
    AdCallbacks& on = Adverts().Callbacks(AdFormat::Rewarded);
    on.OnLoaded.Subscribe(*this, [this] {
        Log::Info("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
        // Set before the event, so a listener that reads the flag sees it up.
        RewardedAdLoaded = true;
        OnRewardedAdLoaded();
    });
    on.OnLoadFailed.Subscribe(*this, [this](const AdErrorInfo& error) {
        Log::Error("Rewarded ad failed to load with error code: {}", NameOf(error.code));
        AnalyticsManager::RewardedAdFailed(kRewardedUnit(), error.code);
        RewardedAdLoaded = false;
        Retry(&AdManager::LoadRewardedAd, ++rewardedRetryAttempt);
    });
    on.OnDisplayFailed.Subscribe(*this, [this](const AdErrorInfo& error) {
        Log::Info("Rewarded ad failed to display with error code: {}", NameOf(error.code));
        AnalyticsManager::RewardedAdFailed(kRewardedUnit(), error.code);
        RewardedAdLoaded = false;
        SetCoveringScreen(false);
        LoadRewardedAd();
    });
    on.OnDisplayed.Subscribe(*this, [] {
        Log::Info("Rewarded ad displayed");
        // An advert on display is used up. The flag rises again with the next OnLoaded.
        RewardedAdLoaded = false;
    });
    on.OnClicked.Subscribe(*this, AnalyticsManager::RewardedAdClicked);
    on.OnRewardReceived.Subscribe(*this, [] {
        Log::Info("Rewarded ad received reward");
        // Passes no reward along: RewardManager pays for the request that it stored last.
        RewardManager::ManageRewardFinish();
    });
    on.OnHidden.Subscribe(*this, [this] {
        Log::Info("Rewarded ad dismissed");
        AnalyticsManager::RewardedAdDismissed();
        LoadRewardedAd();
        SetCoveringScreen(false);
        RewardManager::ManageRewardDismiss();
    });
    SubscribeToRevenue(AdFormat::Rewarded);
    LoadRewardedAd();
}

// Runs only if IsBannerActive is true. Otherwise no banner is loaded, and the level and scene
// events have no handler here.
void AdManager::InitializeBannerAds() {
    RemoveAdsManager::OnAdsPurchasedChanged.Subscribe(*this, [] { Adverts().HideBanner(); });
    DataManager::OnLevelNumberChanged.Subscribe(*this, &AdManager::RefreshBanner);
    Scenes::OnSceneLoaded.Subscribe(*this, [this] {
        if (kGameScene.IsCurrent() && Player().level >= GameConstants::BANNER_UNLOCK_LEVEL) {
            RefreshBanner();
        } else {
            Adverts().HideBanner();
        }
    });
    AdCallbacks& on = Adverts().Callbacks(AdFormat::Banner);
    on.OnLoaded.Subscribe(*this, [](const AdInfo& adInfo) {
        Log::Info("Banner ad loaded");
        AnalyticsManager::BannerAdLoaded(adInfo);
    });
    on.OnLoadFailed.Subscribe(*this, [](const AdErrorInfo& error) {
        Log::Info("Banner ad failed to load with error code: {}", NameOf(error.code));
        AnalyticsManager::BannerAdFailed(kBannerUnit(), error.code);
    });
    on.OnClicked.Subscribe(*this, [](const AdInfo& adInfo) {
        Log::Info("Banner ad clicked");
        AnalyticsManager::BannerAdClicked(adInfo);
    });
    SubscribeToRevenue(AdFormat::Banner);
    Adverts().Load(AdFormat::Banner, kBannerUnit());
}

// The format is captured by value because the handler runs after this call has returned. Each
// payment is reported twice, to AdjustHandler and as an analytics event.
void AdManager::SubscribeToRevenue(AdFormat format) {
    Adverts().Callbacks(format).OnRevenuePaid.Subscribe(*this, [format](const AdInfo& adInfo) {
        AdjustHandler::Instance()->TrackAdRevenue(adInfo);
        TrackAdRevenuePaid(format, adInfo);
    });
}

void AdManager::LoadInterstitial() {
    Adverts().Load(AdFormat::Interstitial, kInterstitialUnit());
}

void AdManager::LoadRewardedAd() {
    Log::Info("Loading...");
    Adverts().Load(AdFormat::Rewarded, kRewardedUnit());
}

// The wait doubles with each attempt: attempt 3 waits 8 seconds, while attempts 6 and 10 both wait
// 64. The cap also keeps the shift within the range of an int, however long the failures go on.
Task<> AdManager::Retry(void (AdManager::*load)(), int attempt) {
    co_await Seconds(static_cast<float>(1 << std::min(kMostDoublings, attempt)));
    (this->*load)();
}

void AdManager::OnRewardedAd(RewardState state) {
    AnalyticsManager::RewardedAdRequested(kRewardedUnit(), state);
    ShowRewardedAd(state);
}

void AdManager::ShowRewardedAd(RewardState state) {
    AnalyticsManager::RewardedAdTriggered();
    // Asks the service itself and not RewardedAdLoaded. If nothing is ready, the event carries the
    // state to the warning toast, and the pause flag is left alone.
    if (!Adverts().IsReady(AdFormat::Rewarded)) {
        OnRewardedAdNotReady(state);
        Log::Info("Ad not ready");
        return;
    }
    Log::Info("Showing");
    // Must come before Show: the callbacks lower the flag, and if one came early, raising it
    // afterwards would leave it up.
    SetCoveringScreen(true);
    AnalyticsManager::RewardedAdShowed(state);
    Adverts().Show(AdFormat::Rewarded, std::string(EnumName(state)));
}

std::optional<int> AdManager::CheckInterstitialAdEventMidGame() {
    // A placement without configuration is only logged. DueRange then finds no ranges either, and
    // the result is empty.
    if (!InterAdsConfigData::GetInterAdsLevelRange(AdPlacementType::MID)) {
        Log::Error("Error during checking interstitial ad time CheckInterstitialAdEventMidGame().");
    }
    const LevelRange* range = DueRange(AdPlacementType::MID);
    // Asking does not use up the level's advert; only a showing is recorded.
    return range ? std::optional(range->moveCount) : std::nullopt;
}

void AdManager::ShowInterAdsWithType(AdPlacementType type) {
    // MID is shown without asking DueRange, so whether the level is due one must be settled
    // beforehand, through CheckInterstitialAdEventMidGame.
    if (type == AdPlacementType::MID) {
        ShowInterstitialWithMAX(type);
    } else if (DueRange(type)) {
        ShowEndOfLevelAd();
    }
}

// The level was checked before this wait, but readiness is checked after it, so an advert that
// finishes loading within the second can still be shown.
Task<> AdManager::ShowEndOfLevelAd() {
    co_await Seconds(kBreakSeconds);
    Log::Info("Quick ad break here!");
    ShowInterstitialWithMAX(AdPlacementType::END);
}

void AdManager::ShowInterstitialWithMAX(AdPlacementType type) {
    if (!Adverts().IsReady(AdFormat::Interstitial)) {
        Log::Info("Ad not ready");
        // Leaves before the level is recorded, so a level that had no advert ready may still get
        // one later.
        return;
    }
    SetCoveringScreen(true);
    Adverts().Show(AdFormat::Interstitial, std::string(EnumName(type)));
    // This entry is what makes DueRange turn down the same placement for the rest of this level.
    ADWatchConfigDict[type] = Player().level;
}

void AdManager::SetCoveringScreen(bool isCovering) {
    ToggleBannerVisibility();
    GamePauseOnShowingAd = isCovering;
}

void AdManager::ToggleBannerVisibility() {
    const bool isRemoved = RemoveAdsManager::IsRemoveAdsPurchased();
    if (isRemoved || isBannerShowing) Adverts().HideBanner();
    if (!isRemoved && isBannerShowing) Log::Info("Hide Banner");
    // With adverts removed this always ends up false. Otherwise each call flips it, so covering
    // the screen and uncovering it again cancel out.
    isBannerShowing = !isRemoved && !isBannerShowing;
}

void AdManager::RefreshBanner() {
    // Cleared first, so that the flip ends at true whatever the state was before, unless adverts
    // are removed.
    isBannerShowing = false;
    ToggleBannerVisibility();
}

void AdsWarningManager::Awake() {
    AdManager::OnRewardedAdNotReady.Subscribe(*this, ShowNoAdvertWarning);
}

Routine QuickAdBreak::LoadLevel() {
    co_await Seconds(kBreakSeconds);
    Scenes::Load(kGameScene.index);
}

}  // namespace Systems
