// The one saved record of the player, with a new player's values. Dates are TimeUtility texts, empty when not
// set; the two refill clocks alone are UTC in DateTime's default form. A new field goes into the list in
// player_data_state.cpp too.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/record/progressions.h"
#include "core/record/user_info.h"
#include "platform/device/clock.h"

namespace Systems {

// A change of team that the teams database may hold while the record does not yet: the next start finishes it
// or undoes it, as the database says.
struct PendingTeamChange {
    static constexpr char kCreate[] = "create";
    static constexpr char kJoin[] = "join";
    static constexpr char kLeave[] = "leave";
    static constexpr char kTakeOver[] = "take over";  // The record came from another device and its player.

    std::string kind;  // Empty when none is under way.
    std::string teamId;
    std::string leftTeamId;  // The team that a join leaves.
    JSON_FIELDS(kind, teamId, leftTeamId)
};

struct PlayerDataState {
    // Identity and level.
    UserInfo userInfo;
    std::string gameVersion;  // Of the app that last loaded this record.
    int level = 1;            // The next level to play.
    LevelAttemptData levelAttemptData;
    int level_count = 0;  // Starts of default levels.
    bool isLowRamDevice = false;

    // Currencies and lives.
    int coin = 900;
    int cumulativeCoin = 900;
    int gem = 0;
    int star = 1;
    int cumulativeStar = 1;
    int seasonalPassKey = 0;
    int life = 5;
    int extraLife = 0;  // Kept apart from the lives that refill.

    // Meta maps and league.
    MetaProgression metaProgression;
    int completedTaskCount = 0;
    bool isMetaMapsConsumed = false;  // Every map is completed.
    std::vector<int> remoteMetaMapList;
    std::vector<int> localMetaMapList;
    int activeLeagueIndex = 0;
    bool isLeagueActive = false;
    LeagueProgression leagueProgression;

    // Refill clocks, collection and prize bar.
    std::string lifeUpdateTime = Clock::UtcNow().ToString();
    std::string freeCoinUpdateTime = Clock::UtcNow().ToString();
    int freeCoinTimeLeft = 86400;  // Seconds.
    int collection = 1;            // Counted from 1.
    bool isCollectionConsumed = false;
    int currentPrizeBarSeasonIndex = 0;
    int currentPrizeBarIndex = 0;
    int collectedSeasonalObject = 0;
    bool isPrizeBarSeasonShowed = false;
    std::string currentPrizeBarEndDate;
    int reservedCoin = 0;  // In the coin safe.

    // Broom and chests.
    int broom = 1;
    std::string selectedBroom = "Broom_Blue_Green";
    std::set<std::string> claimedBrooms{"Broom_Blue_Green"};  // Kept in the server copy only.
    int levelChest = 0;
    int coinChest = 0;
    int taskChest = 0;
    int starChest = 0;

    // Boosters.
    int bomb = 5;
    int hint = 5;
    int magnet = 5;
    int timeBooster = 5;
    bool showMagnetTutorial = true;
    bool showHintTutorial = true;
    bool showTimeBoosterTutorial = true;
    bool showBombTutorial = true;
    int mushroomBooster = 3;
    int lightningBooster = 3;
    int freezeTimeBooster = 3;

    // Tutorials and prompts: each "show" flag is cleared when it has been shown.
    bool showMetaTasksTutorial = true;
    bool showMushroomBoosterTutorial = true;
    bool showLightningBoosterTutorial = true;
    bool showFreezeTimeBoosterTutorial = true;
    bool showCoinReservesTutorial = true;
    bool showSeasonalPassTutorial = true;
    bool showDailyChallengeTutorial = true;
    bool showSeasonalTreasureTutorial = true;
    bool showGemChallengeTutorial = true;
    bool showUpdateUsernameTutorial = true;
    bool showBalloonRaceTutorial = true;
    bool showIslandQuestTutorial = true;
    bool showSpecialOfferPopup = true;
    bool isTutorialCompleted = false;
    bool showCannonTutorial = true;
    bool showColorBombTutorial = true;
    bool showCrateBoxTutorial = true;
    bool showLuckyBoxTutorial = true;
    bool showTrashcanTutorial = true;
    bool showTreasureChestTutorial = true;
    bool showToyMiceTutorial = true;
    bool showVirusTutorial = true;
    bool showPopcornTutorial = true;
    bool showGemTutorial = true;
    bool showInGameBoosterTutorial = true;

    // Settings, sign-in, daily reward and feedback.
    int effects = 1;  // These three switches are 1 or 0.
    int music = 1;
    int vibration = 1;
    SignInState::State signin_state = SignInState::State::Unknown;
    bool isFreeCoinPurchased = false;
    int dailyRewardStreak = 0;
    int lastDailyRewardClaimDate = 0;  // A TotalDays number.
    bool showFeedbackPopup = false;
    bool isAlreadyShownCurrentLevel = false;
    bool isFeedbackGiven = false;
    bool isFacebookLiked = false;
    bool isInstagramFollowed = false;

    // Seasonal pass and seasonal treasure.
    int seasonalPassIndex = 1;
    std::vector<int> freeSeasonalPassCollectedIndexes;
    std::vector<int> specialSeasonalPassCollectedIndexes;
    bool seasonalPassIAPActivation = false;  // The special lane has been bought.
    int seasonalPassBonusBankTotalReward = 0;
    bool seasonalPassBonusBankRewardClaimed = false;
    std::vector<std::string> seasonalPassClaimableRewardsNames;
    std::vector<int> seasonalPassClaimableRewardsAmounts;  // Index for index with the names.
    std::string seasonalTreasureEndDate;
    int seasonalTreasureIndex = 0;

    // Daily challenge and win streak.
    int dailyChallengeActiveMonthIndex = 0;
    bool dailyChallengeIsLeapMonth = false;
    std::vector<int> dailyChallengeCollectedGiftIndexes;
    std::vector<int> dailyChallengeCompletedDayIndexes;
    std::vector<int> dailyChallengePlayedDayIndexes;
    int streak = 0;  // 0 to 3.
    bool showStreakTutorial = true;

    // Balloon race.
    std::string balloonRaceLastCheckDate;
    std::vector<std::string> balloonRacePlayerNames;
    std::vector<int> balloonRacePlayerMoves;  // Index for index with the names.
    std::string balloonRaceStageStartDate;
    std::string balloonRaceStageEndDate;
    int balloonRaceLeagueIndex = 0;
    int balloonRaceStageIndex = 0;
    bool balloonRaceFinished = false;
    int balloonRacePendingMoves = 0;  // Won levels whose balloon has yet to fly in.

    // Unlimited items, island quest and life requests.
    std::string timeMechanicInfiniteLifeEndDate;
    std::string timeMechanicInfiniteLightningBoosterEndDate;
    std::string timeMechanicInfiniteMushroomBoosterEndDate;
    std::string timeMechanicInfiniteFreezeTimeBoosterEndDate;
    IslandQuestDataState islandQuestData;
    std::string lastLifeRequestTime;
    std::string lastLifeRequestMessageID;
    int lastLifeRequestCheckAmount = 0;  // Helps already counted for that request.

    // The store's ids of the latest purchases, so that none is granted twice. Left out while there are none.
    std::vector<std::string> grantedTransactions;
    PendingTeamChange teamChange;  // Left out while none is under way.

    void WriteFields(Json& object) const;
    void ReadFields(const Json& object);
};

// A record kept as configuration.
struct PlayerDataConfig {
    PlayerDataState playerDataState;
};

// The live record, which SaveManager loads, saves and replaces.
PlayerDataState& Player();

}  // namespace Systems
