// The one client of the advert service. It keeps an interstitial and a rewarded advert loaded, shows them on
// request, reports on them, and hands earned rewards to RewardManager.
#pragma once

#include <map>
#include <optional>

#include "core/common/singleton.h"
#include "economy/adverts/inter_ads_config_data.h"
#include "economy/adverts/reward_manager.h"
#include "platform/adverts/ad_service.h"

namespace Systems {

class AdManager : public MonoSingleton<AdManager> {
public:
    static constexpr bool IsBannerActive = false;

    // The level at which each placement last showed an advert in this run.
    static inline std::map<AdPlacementType, int> ADWatchConfigDict;
    static inline bool GamePauseOnShowingAd = false;  // An advert covers the screen: a pause is its doing.
    static inline bool RewardedAdLoaded = false;

    static inline Event<> OnRewardedAdLoaded;
    static inline Event<> OnInterstitialAdClosed;
    static inline Event<RewardState> OnRewardedAdNotReady;

    void OnRewardedAd(RewardState state);

    // The number of collected objects at which the level that now starts shows an advert, if it has one.
    static std::optional<int> CheckInterstitialAdEventMidGame();
    // MID shows one at once; END a second later, and only if this level has one.
    void ShowInterAdsWithType(AdPlacementType type);

    void Start() override;

private:
    void OnServiceInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void SubscribeToRevenue(AdFormat format);

    void LoadInterstitial();
    void LoadRewardedAd();
    Task<> Retry(void (AdManager::*load)(), int attempt);

    void ShowRewardedAd(RewardState state);
    void ShowInterstitialWithMAX(AdPlacementType type);
    Task<> ShowEndOfLevelAd();
    void SetCoveringScreen(bool isCovering);

    void ToggleBannerVisibility();
    void RefreshBanner();

    bool isBannerShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
};

// Tells the player, on the scene's toast, that there is no advert to watch.
class AdsWarningManager : public Component {
public:
    void Awake() override;
};

// Waits a second, and starts the level.
class QuickAdBreak : public Component {
public:
    void Start() override { LoadLevel(); }

private:
    Routine LoadLevel();
};

}  // namespace Systems
