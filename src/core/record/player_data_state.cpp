/*
 * Turns the player record into JSON and back, and gives access to the live record. One macro list
 * names the saved members, and both directions expand it, so writing and reading cannot disagree
 * about names or order. Two members stay outside the list because they are written only when they
 * hold something. Reading first brings every number into its range, so the fields are filled from
 * a corrected copy and not from the raw input.
 */
#include "core/record/player_data_state.h"

#include "core/record/record_ranges.h"
#include "core/record/save_manager.h"

// In the order in which they are saved.
#define SAVED_FIELDS                                                                                         \
    userInfo, gameVersion, level, levelAttemptData, level_count, isLowRamDevice, coin, cumulativeCoin, gem,  \
        star, cumulativeStar, seasonalPassKey, life, extraLife, metaProgression, completedTaskCount,         \
        isMetaMapsConsumed, remoteMetaMapList, localMetaMapList, activeLeagueIndex, isLeagueActive,          \
        leagueProgression, lifeUpdateTime, freeCoinUpdateTime, freeCoinTimeLeft, collection,                 \
        isCollectionConsumed, currentPrizeBarSeasonIndex, currentPrizeBarIndex, collectedSeasonalObject,     \
        isPrizeBarSeasonShowed, currentPrizeBarEndDate, reservedCoin, broom, selectedBroom, levelChest,      \
        coinChest, taskChest, starChest, bomb, hint, magnet, timeBooster, showMagnetTutorial,                \
        showHintTutorial, showTimeBoosterTutorial, showBombTutorial, mushroomBooster, lightningBooster,      \
        freezeTimeBooster, showMetaTasksTutorial, showMushroomBoosterTutorial, showLightningBoosterTutorial, \
        showFreezeTimeBoosterTutorial, showCoinReservesTutorial, showSeasonalPassTutorial,                   \
        showDailyChallengeTutorial, showSeasonalTreasureTutorial, showGemChallengeTutorial,                  \
        showUpdateUsernameTutorial, showBalloonRaceTutorial, showIslandQuestTutorial, showSpecialOfferPopup, \
        isTutorialCompleted, showCannonTutorial, showColorBombTutorial, showCrateBoxTutorial,                \
        showLuckyBoxTutorial, showTrashcanTutorial, showTreasureChestTutorial, showToyMiceTutorial,          \
        showVirusTutorial, showPopcornTutorial, showGemTutorial, showInGameBoosterTutorial, effects, music,  \
        vibration, signin_state, isFreeCoinPurchased, dailyRewardStreak, lastDailyRewardClaimDate,           \
        showFeedbackPopup, isAlreadyShownCurrentLevel, isFeedbackGiven, isFacebookLiked,                     \
        isInstagramFollowed, seasonalPassIndex, freeSeasonalPassCollectedIndexes,                            \
        specialSeasonalPassCollectedIndexes, seasonalPassIAPActivation, seasonalPassBonusBankTotalReward,    \
        seasonalPassBonusBankRewardClaimed, seasonalPassClaimableRewardsNames,                               \
        seasonalPassClaimableRewardsAmounts, seasonalTreasureEndDate, seasonalTreasureIndex,                 \
        dailyChallengeActiveMonthIndex, dailyChallengeIsLeapMonth, dailyChallengeCollectedGiftIndexes,       \
        dailyChallengeCompletedDayIndexes, dailyChallengePlayedDayIndexes, streak, showStreakTutorial,       \
        balloonRaceLastCheckDate, balloonRacePlayerNames, balloonRacePlayerMoves, balloonRaceStageStartDate, \
        balloonRaceStageEndDate, balloonRaceLeagueIndex, balloonRaceStageIndex, balloonRaceFinished,         \
        balloonRacePendingMoves, timeMechanicInfiniteLifeEndDate,                                            \
        timeMechanicInfiniteLightningBoosterEndDate, timeMechanicInfiniteMushroomBoosterEndDate,             \
        timeMechanicInfiniteFreezeTimeBoosterEndDate, islandQuestData, lastLifeRequestTime,                  \
        lastLifeRequestMessageID, lastLifeRequestCheckAmount
// The # operator makes one text of the whole list, commas included, with each run of white space
// reduced to one space. The line breaks of the list therefore do not show in the names.
#define NAMES_OF(...) #__VA_ARGS__
// The extra step is needed because an operand of # is not expanded: NAMES_OF(SAVED_FIELDS) alone
// would give the text "SAVED_FIELDS". Here the list is expanded first, and the result is
// "userInfo, gameVersion, ..." followed by userInfo, gameVersion and the rest, names and members
// in the same order.
#define WITH_NAMES(...) NAMES_OF(__VA_ARGS__), __VA_ARGS__

namespace Systems {

// claimedBrooms is not in the list, so it is not written here. A team change counts as present by
// its kind alone: with an empty kind, its team ids are not written either.
void PlayerDataState::WriteFields(Json& object) const {
    Engine::Detail::WriteFields(object, WITH_NAMES(SAVED_FIELDS));
    if (!grantedTransactions.empty()) object.Set("grantedTransactions", ToJson(grantedTransactions));
    if (!teamChange.kind.empty()) object.Set("teamChange", ToJson(teamChange));
}

// A saved coin of -5 arrives as 0 and a saved level of 0 as 1, because the lookups below use the
// clamped copy. The two members outside the list need a line of their own here, as they do in
// WriteFields.
void PlayerDataState::ReadFields(const Json& json) {
    const Json object = RecordRanges::Clamped(json);
    Engine::Detail::ReadFields(object, WITH_NAMES(SAVED_FIELDS));
    ReadJson(object["grantedTransactions"], grantedTransactions);
    ReadJson(object["teamChange"], teamChange);
}

// Asks SaveManager at each call and keeps no reference here. The result can be changed directly,
// but such a write skips the clamping and the events of DataManager::SaveToPlayerState.
PlayerDataState& Player() {
    return SaveManager::State();
}

}  // namespace Systems
