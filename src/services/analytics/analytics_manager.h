// The one door to analytics, attribution and crash reports: an operation for each thing worth telling. They
// work from any scene; the component only listens for level and life changes.
#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "core/common/singleton.h"
#include "engine/base/enum_names.h"
#include "platform/adverts/ad_info.h"

namespace Systems {

// A member of any feature's enumeration, as the name it is reported by.
struct Named {
    // Left implicit so that callers can pass an enumerator directly where a Named is expected. The
    // constraint keeps text and numbers out. Since the text comes from the enumerator's own name,
    // renaming an enumerator also changes the value seen in reports.
    template <class Enum>
    Named(Enum value) requires std::is_enum_v<Enum> : text(EnumName(value)) {}

    std::string text;
};

// The details of a store purchase, in plain types so that callers need no store header. A report
// left unfilled has a price of 0 and empty texts.
struct PurchaseReport {
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string transactionId;
};

// Coarser than AdErrorCode; GetLatestAdError does the mapping.
enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError };

// The operations are static and need no instance, but level and life changes are reported
// automatically only once the component has awoken and subscribed. Word binds to temporaries, so
// literals can be passed; an implementation that keeps a text beyond the call has to copy it.
class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    using Word = const std::string&;

    // A std::exception raised by the analytics call is caught and logged, so callers need no
    // handling of their own.
    static void SetUserProperty(Word name, Word value);
    static void LogError(Word errorMessage);
    // Prefer this one inside a catch block: the crash report then holds the exception itself and
    // not just a text.
    static void LogError(Word errorMessage, const std::exception& error);
    // For notable events that are not failures; it uses GameAnalytics' error channel with the
    // severity Info.
    static void LogInfoMessage(Word message);
    static void LogServerDataUploadSize(double sizeInKB);
    static void ResetAnalyticsData();
    static void SendApplicationClosedEvent();
    // Level 7 becomes "Level7", without padding, so these names do not sort by number.
    static std::string LevelToGAString(int level);
    static int GetCurrentLevelForMenuScene();

    // Attribution.
    static void SendAdjustTrackEvent(Word eventToken);
    // The amount is in the currency named beside it; nothing is converted on the way.
    static void TrackIAPRevenueAdjust(double amount, Word currency, Word transactionId);
    // Reads the level from the player's record, so the record must already hold the new level when
    // this is called.
    static void TrackLevelUp();
    // Expects the revenue of a single impression, not a total: a sum over many adverts would reach
    // thresholds that none of them did.
    static void TrackeCPMValue(double revenue);

    // Levels and tutorials.
    static void StartLevel(int currentLevel);
    // Not interchangeable with Level_Finish below: this one takes its result as text and does not
    // accept an enumerator.
    static void FinishLevel(Word result, int currentLevel, float gamePlayTimeSeconds, int tapCount,
                            int dragCount, int attemptCount);
    // Result and game type must be enumerators; plain text does not convert to Named.
    static void Level_Finish(Named result, Named gameType, int continue_count);
    static void SelectPreGameBooster(int currentLevel, Word boosterName);
    static void GameTutorialBegin();
    static void GameTutorialComplete();
    static void GameTutorialSkipped();
    static void BroomTutorialBegin();
    static void BroomTutorialCompleted();
    static void BroomTutorialSkipped();

    // Moments that features announce but that are not reported to anyone.
    static void Level_Start(int /*level*/, int /*lvl_count*/) {}
    // This and its neighbours have empty bodies, so a call records nothing, though its arguments
    // are still evaluated. Parameter names are commented out to avoid warnings about unused
    // parameters.
    static void StartDailyPuzzle(Word /*dayString*/) {}
    static void FinishDailyPuzzle(Word /*dayString*/, bool /*success*/) {}
    static void UseInGameBooster(int /*currentLevel*/, Word /*boosterName*/) {}
    // Does nothing; the reward that reaches analytics is the one passed to RewardedAdReward.
    static void RewardedAdReceived(const AdInfo& /*adInfo*/) {}

    // Live events.
    static void StartBalloonRace(int leagueNumber);
    static void BalloonRaceLeagueUp(int finishedLeagueNumber);
    static void BalloonRaceClaimChest(int finishedLeagueNumber, int finishedStageNumber);
    static void ClaimSeasonalPass(Word seasonName, Word seasonEndDate, int index, Word claimedRewardName,
                                  bool isSpecial);
    static void PressSeasonalPassActivateButton();
    static void ClaimSeasonalTreasure(Word seasonEndDate, int index, Word claimType);
    static void StartIslandQuest();
    static void FinishedIslandQuest(bool result);

    // The menu and its rewards.
    static void ClaimGoalPrize(Word specialObjectName, int index, Word rewardName);
    static void ClaimDailyGift(int dailyRewardStreak, int lastDailyRewardClaimDate);
    static void ClaimLevelChest(int index);
    static void ClaimStarChest(int index);
    static void ClaimTaskChest(int index);
    static void AreaPageVisited();
    static void LeaderboardVisited();
    static void LeaderboardUpdated(int currentLevel);
    static void SelectBroom(int currentLevel, Word broomName);
    static void CollectionPageVisited();
    static void RateUsPopupShown(int currentLevel, Named playerFeedback);
    static void LikeUsEvent(int currentLevel, Word requestedLike);

    // Maps and their content.
    static void MetaPopupSessionInfo(float sessionDurationSeconds, int completedTaskNumber, int startMapID,
                                     int lastMapID, Word currentMapName);
    static void TaskItemRequestBuildEvent(Word taskItemID, int mapID, Word mapName, int buildItemCost);
    static void TaskItemAfterBuildEvent(Word taskItemID, int mapID, Word mapName, int buildItemCost,
                                        bool orderCompleted, Word error);
    static void EnterNewMap(int mapID, Word mapName);
    static void CompleteCurrentMap(int mapID, Word mapName);
    static void RequestDownloadAsset(Word assetName);
    static void ResultDownloadRequest(Word assetName, int64_t downloadSize, bool isSuccess,
                                      Word errorMessage);

    // Resources and purchases.
    static void LifeChangedEvent();
    static void GainResource(Word resourceCurrency, int amount, Word itemID, Word gainType);
    static void LoseResource(Word resourceCurrency, int amount, Word itemID, Word loseType);
    static void ShopVisited(int currentLevel, Word placement);
    static void IAPRequested(int currentLevel, Named itemType, Word requestPlace);
    static void IAPProcessFinished(const PurchaseReport& iapProduct, Word productID, Word requestPlace,
                                   bool isSuccess, Word errorMessage);

    // Adverts.
    static AdError GetLatestAdError(AdErrorCode code);
    static void RewardedAdRequested(Word adUnitId, Named rewardState);
    static void RewardedAdLoaded(const AdInfo& adInfo);
    // The unit is part of the signature but not of the event. The same holds for the banner and
    // interstitial failures.
    static void RewardedAdFailed(Word adUnitId, AdErrorCode code);
    // Also changes a user property, which stays set after the advert has closed.
    static void RewardedAdShowed(Named rewardState);
    static void RewardedAdTriggered();
    static void RewardedAdClicked(const AdInfo& adInfo);
    // The caller supplies the level, whereas the other rewarded events take it from SavedLevel.
    static void RewardedAdReward(int levelNumber, Named rewardState);
    static void RewardedAdDismissed();
    static void BannerAdRequested(Word adUnitId);
    static void BannerAdLoaded(const AdInfo& adInfo);
    static void BannerAdFailed(Word adUnitId, AdErrorCode code);
    static void BannerAdShowed(Word adUnitId);
    static void BannerAdClicked(const AdInfo& adInfo);
    static void InterstitialAdRequested(Word adUnitId);
    static void InterstitialAdLoaded(Word adUnitId, const AdInfo& adInfo);
    static void InterstitialAdShowed(const AdInfo& adInfo);
    static void InterstitialAdFailed(Word adUnitId, AdErrorCode code);
    static void InterstitialAdTriggered(Word adUnitId);
    static void InterstitialAdDismissed(Word adUnitId);
    static void InterstitialAdClicked(const AdInfo& adInfo);
    // A diagnostic for the log, like the one below; neither adds to the advert events.
    static void InterstitialLoadWaterfallInfo(Word adUnitId, const AdInfo& adInfo);
    static void InterstitialFailedWaterfallInfo(Word adUnitId, const AdErrorInfo& errorInfo);

private:
    // Subscribes TrackLevelUp and LifeChangedEvent. Calling either by hand after the same change
    // would report it twice.
    void Awake() override;
};

}  // namespace Systems
