// What greets the player after a win, the chests, and the play button.
#include "core/record/data_manager.h"
#include "engine/base/random.h"
#include "level/records/level_data.h"
#include "meta/animation/meta_ui_clean_animation.h"
#include "meta/chests/chests.h"
#include "meta/menu_test.h"
#include "meta/start/menu_starter_tutorials.h"

namespace Systems {
namespace {

using enum AnimationType;

class MenuStart : public MenuTest {
protected:
    // The tap at the middle of the screen opens the chest, and the claim button is waited for
    // because it appears only later.
    void ClaimChest() {
        Wait(2);
        Tap(Vec2(270, 480));
        TapWhenReady("Claim");
    }
};

// The starting level decides how much of this is ready: at level 5 both level steps can be opened,
// at level 3 neither. The star ladder has a single step, so one opening consumes it.
constexpr char kLadders[] = R"({
    "LevelChestData": [{"threshold": 3, "rewards": [{"type": "Coin", "amount": 70}, {"type": "life", "amount": 2}]},
                       {"threshold": 4, "rewards": [{"type": "bomb", "amount": 1}]}],
    "StarChestData": [{"threshold": 5, "rewards": [{"type": "hint", "amount": 3}]}]})";

TEST_F(MenuStart, CountersShowTheOldValuesUntilTheRewardsHaveFlownIn) {
    StartQuietMenu({.record = R"({"level": 4, "coin": 940, "cumulativeStar": 4})"});
    Player().star = 1;
    Player().isMetaMapsConsumed = true;
    // The record already includes the winnings, so the menu has to subtract them at first: 940
    // less 40 shows 900, and 1 star less 1 shows 0.
    ReturnFromWin({{Coin, 40}, {Star, 1}, {StarChest, 1}, {LevelChest, 1}});
    EXPECT_EQ(TextOf("Coins"), "900");
    EXPECT_EQ(TextOf("Stars"), "0");
    EXPECT_TRUE(Shows("2/10"));
    EXPECT_FALSE(FindTappable("Play"));

    UntilStartIsOver();
    EXPECT_EQ(TextOf("Coins"), "940");
    EXPECT_EQ(TextOf("Stars"), "1");
    EXPECT_TRUE(Shows("3/10"));
    EXPECT_TRUE(MenuStarterAnimationData::HasAllFlownIn());
}

// All four prompts and the star chest are due from the beginning. Each return may use up one of
// them, so the chest, last in line, opens only on the fifth.
TEST_F(MenuStart, EachWinBringsOnePromptInTheOrderOfTheirPriority) {
    StartQuietMenu(
        {.record = R"({"level": 20, "levelChest": 1, "isFeedbackGiven": false, "showFeedbackPopup": true,
        "showSpecialOfferPopup": true, "showUpdateUsernameTutorial": true, "isPrizeBarSeasonShowed": false,
        "cumulativeStar": 16})"});
    EXPECT_TRUE(FindTappable("Play")) << "nothing is shown before the first win";

    const std::vector<std::string> prompts{"Having Fun?", "Special Offer", "Your Name", "Spring Challenge"};
    for (const std::string& due : prompts) {
        ReturnFromWin();
        UntilStartIsOver();
        // Every title is checked each time, so a second prompt on top of the right one fails too.
        for (const std::string& prompt : prompts)
            EXPECT_EQ(Shows(prompt), prompt == due) << prompt << ", " << due;
        EXPECT_EQ(Player().starChest, 0);
    }
    ReturnFromWin();
    UntilStartIsOver();
    EXPECT_EQ(Player().starChest, 1);
}

TEST_F(MenuStart, NoMixOfRewardsPromptsAndStrayTapsLeavesTheMenuBlocked) {
    StartQuietMenu({.record = R"({"level": 21})"});
    // The upper end of an integer range is exclusive, hence the plus one: upTo(4) gives 0 to 4,
    // and a test for 0 holds one time in five.
    const auto upTo = [](int most) { return Random.Range(0, most + 1); };
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        PlayerDataState& player = Player();
        player.isFeedbackGiven = false;
        for (bool* isDue :
             {&player.showFeedbackPopup, &player.showSpecialOfferPopup, &player.showUpdateUsernameTutorial}) {
            *isDue = upTo(4) == 0;
        }
        // This flag works the other way round from those above: false is what makes the season
        // prompt due.
        player.isPrizeBarSeasonShowed = upTo(4) > 0;
        player.levelChest = upTo(2);
        player.starChest = upTo(1);
        player.cumulativeStar = 15 + upTo(1);
        player.currentPrizeBarIndex = upTo(2);
        player.collectedSeasonalObject = upTo(20);
        ReturnFromWin(
            {{Coin, upTo(30)}, {StarChest, 1}, {LevelChest, 1}, {Gem, upTo(1)}, {SeasonalObject, upTo(6)}});

        // Play can be tappable before the start sequence has ended, so both are required. A
        // blocked menu runs out of its 100 turns and prints the texts on screen.
        for (int turn = 0; idleCount == 0 || !FindTappable("Play"); ++turn) {
            ASSERT_LT(turn, 100) << testing::PrintToString(Texts());
            const auto ways = {"Tap to collect", "Claim", "close"};
            const auto way =
                std::ranges::find_if(ways, [this](auto name) { return FindTappable(name).has_value(); });
            // Any control on offer is used first, in the order of the list; otherwise the tap
            // strays onto the menu.
            way != ways.end() ? Tap(*way) : Tap(Vec2(270, 300));
            // Waits of 0 to 0.8 seconds let some taps land in the middle of an animation.
            Wait(0.1f * upTo(8));
        }
        // Each return sets the count back to 0, so 1 means that this round's start ended once and
        // not again after a stray tap.
        EXPECT_EQ(idleCount, 1);
        EXPECT_TRUE(MenuStarterAnimationData::HasAllFlownIn());
    }
}

TEST_F(MenuStart, ATutorialWaitsForItsFeatureAndKeepsEverythingElseBack) {
    using enum MenuStarterTutorialType;
    StartQuietMenu(
        {.record = R"({"level": 2, "showCoinReservesTutorial": true, "showGemChallengeTutorial": true})"});
    const auto due = [] { return MenuStarterTutorialManager::Instance()->CheckTutorial(); };
    // Both flags are set, but level 2 is too early for either feature.
    EXPECT_EQ(due(), None);
    Player().level = 30;
    ReloadMenu();
    EXPECT_EQ(due(), CoinReserves);
    Player().gem = 1;
    // The first gem puts this tutorial ahead of the one for coin reserves, which stays due behind
    // it.
    EXPECT_EQ(due(), Collection);

    Player().showSpecialOfferPopup = true;
    ReturnFromWin();
    UntilStartIsOver();
    EXPECT_EQ(due(), CoinReserves) << "each is shown once";
    // The tutorial took this return for itself: the offer keeps its flag and the level chest stays
    // unopened.
    EXPECT_TRUE(Player().showSpecialOfferPopup);
    EXPECT_EQ(Player().levelChest, 0);
}

TEST_F(MenuStart, AFeaturesOwnStepComesInItsOrderAfterTheFlyInsAndAsksOnlyFirst) {
    StartQuietMenu({.record = R"({"level": 20, "isFeedbackGiven": false, "showFeedbackPopup": true})"});
    ReturnFromWin({{Coin, 40}});
    std::vector<std::string> shown;
    // The steps are added out of order and after the reload, while the start sequence is still to
    // run. The order is captured by value because the step is called long after this function has
    // returned.
    const auto add = [&](int order, bool asks, bool isDue) {
        MenuStarterManager::Instance()->AddStep(
            {.order = order,
             .asks = asks,
             .isDue = [isDue] { return isDue; },
             .show =
                 [&shown, order] {
                     // Whether the rewards have landed is noted at the moment the step is shown,
                     // not at the end of the test.
                     shown.push_back(fmt::format("{} after the fly-ins: {}", order,
                                                 MenuStarterAnimationData::HasAllFlownIn()));
                     return true;
                 }});
    };
    add(95, true, true);  // Kept back by the question at 25.
    add(10, true, false);
    add(90, false, true);
    add(25, true, true);  // Before the popups.
    UntilStartIsOver();
    // 10 is not due. 25 asks, which holds back 95 and the feedback popup, whereas 90 asks nothing
    // and is still shown.
    EXPECT_THAT(shown, testing::ElementsAre("25 after the fly-ins: true", "90 after the fly-ins: true"));
    EXPECT_FALSE(Shows("Having Fun?"));
    EXPECT_TRUE(Player().showFeedbackPopup) << "still due";
    EXPECT_EQ(idleCount, 1);
}

TEST_F(MenuStart, OfflineThePromptsThatNeedAConnectionStayDue) {
    StartQuietMenu(
        {.record = R"({"level": 20, "levelChest": 1, "isFeedbackGiven": false, "showFeedbackPopup": true,
        "showSpecialOfferPopup": true, "showUpdateUsernameTutorial": true})"});
    Command("online off");
    Wait(1);
    ReturnFromWin();
    ExpectMenuIsFree();
    // A flag cleared without its prompt being seen would lose that prompt for good.
    EXPECT_TRUE(Player().showFeedbackPopup && Player().showSpecialOfferPopup &&
                Player().showUpdateUsernameTutorial);
}

TEST_F(MenuStart, ARenamePromptWithNoChangeLeftLeavesTheMenuFree) {
    StartQuietMenu({.record = R"({"level": 9, "showUpdateUsernameTutorial": true})"});
    // With the renames used up the prompt is due but has nothing to offer, and the start sequence
    // must still reach its end.
    Player().userInfo.playerNameChangeCount = 2;
    ReturnFromWin();
    ExpectMenuIsFree();
}

TEST_F(MenuStart, TheStarChestOpensByItselfAndTheOtherOncePerTap) {
    StartQuietMenu({.record = R"({"level": 5, "cumulativeStar": 5})", .config = kLadders});
    ReturnFromWin({{StarChest, 1}, {LevelChest, 1}});
    UntilStartIsOver();
    // The 3 hints are in the record as soon as the chest opens, before the claim: 5 and 3 make 8.
    EXPECT_EQ(Player().hint, 8);
    EXPECT_EQ(Player().levelChest, 0);
    ClaimChest();
    ExpectMenuIsFree();

    Tap("LevelChest");
    // One tap opens one step, although level 5 is enough for both.
    EXPECT_EQ(Player().levelChest, 1);
    EXPECT_EQ(Player().extraLife, 2);
    // The lives are credited at once, but the coin counter waits for the claim and only then goes
    // from 900 to 970.
    EXPECT_EQ(TextOf("Coins"), "900");
    ClaimChest();
    ExpectMenuIsFree();
    EXPECT_EQ(TextOf("Coins"), "970");

    // The second step is ready straight away, so the panel offers to open it instead of naming a
    // level.
    Tap("OPEN");
    EXPECT_FALSE(Shows("Reach Level"));
    ClaimChest();
    ExpectMenuIsFree();
    EXPECT_EQ(Player().bomb, 6);

    Tap("StarChest");
    EXPECT_EQ(Player().hint, 8) << "a consumed ladder pays no more";
    EXPECT_EQ(Scenes::Current().Find("StarChestPanel(Clone)")->Find("Fill")->Get<Image>()->fillAmount, 1);
}

TEST_F(MenuStart, PastItsLadderTheTaskChestPaysItsLastStepAndTheMenuComesBack) {
    StartQuietMenu({.record = R"({"level": 4, "taskChest": 3})",
                    .config = R"({"TaskChestData": [{"rewards": [{"type": "magnet", "amount": 4}]}]})"});
    // The record stands at step 3 of a ladder with one step. The last step is paid again, 4
    // magnets on top of 5, and the count still moves on to 4.
    TaskChest::Instance()->OpenChest();
    ClaimChest();
    Wait(1.5f);
    EXPECT_FALSE(FindTappable("Play")) << "the map is celebrated first";
    Until([this] { return FindTappable("Play").has_value(); }, "the end of the celebration");
    EXPECT_EQ(Player().magnet, 9);
    EXPECT_EQ(Player().taskChest, 4);
}

TEST_F(MenuStart, AChestThatIsNotReadySaysWhatItTakes) {
    StartQuietMenu({.record = R"({"level": 3})", .config = kLadders});
    Tap("LevelChest");
    // Threshold 3 is not met at level 3 itself, as that level has yet to be won.
    EXPECT_TRUE(Shows("Reach Level 3 to open!"));
    EXPECT_EQ(Player().levelChest, 0);
    Tap("Continue");
    ExpectMenuIsFree();
}

TEST_F(MenuStart, EmptyLaddersAndNoSeasonsLeaveTheMenuWorking) {
    StartQuietMenu({.record = R"({"level": 12, "collectedSeasonalObject": 7})",
                    .config = R"({"LevelChestData": [], "StarChestData": [], "PrizeBarSeasons01": []})"});
    // The win reports progress for two chests and a season that have no steps at all. The fly-ins
    // must still finish, and the 7 collected objects stay as they are.
    ReturnFromWin({{StarChest, 1}, {LevelChest, 1}, {SeasonalObject, 4}});
    ExpectMenuIsFree();
    EXPECT_FALSE(FindTappable("PrizeBar"));
    EXPECT_EQ(Player().collectedSeasonalObject, 7);
    EXPECT_EQ(Player().currentPrizeBarSeasonIndex, 0);
}

TEST_F(MenuStart, TheFrameComesBackToItsPlaceEvenWhenTheSlideIsCutShort) {
    StartQuietMenu();
    const Vec2 rest = *FindTappable("Settings");
    MetaUICleanAnimation::Instance()->MoveClean();
    Wait(0.3f);
    EXPECT_FALSE(FindTappable("Settings"));
    // The return begins with the slide only 0.3 seconds old. The exact position is compared, so a
    // frame that took its halfway place for its home would fail.
    MetaUICleanAnimation::Instance()->MoveDefault();
    Wait(1);
    EXPECT_EQ(FindTappable("Settings"), rest);
}

using Play = MenuTest;

TEST_F(Play, AsksForALevelThenForMoreLevelsThenForALife) {
    StartQuietMenu({.record = R"({"level": 2, "life": 0})"});
    // The exchange keeps a copy of the level and leaves none loaded. The menu must have loaded one
    // by now, since an empty optional may not be dereferenced.
    const LevelInfo level = *std::exchange(LevelData::currentLevelInfo, std::nullopt);
    Tap("Level 2");
    EXPECT_TRUE(Shows("You need an internet connection to play more levels!"));

    // Past the catalogue, although it has the league's first round.
    LevelData::currentLevelInfo = level;
    // The record and the current level are moved together, here and below, so that they agree on
    // the level to be played.
    Player().level = LevelData::CurrentLevel = LevelData::maxLevelNumber + 1;
    Tap("Play");
    EXPECT_TRUE(Shows("You have played every level"));
    Tap("Continue");

    // Lives have been at 0 all along, but they are asked for only now that there is a level to
    // play.
    Player().level = LevelData::CurrentLevel = 2;
    Tap("Play");
    Wait(1);
    EXPECT_FALSE(IsLoading());
    EXPECT_FALSE(FindTappable("Play")) << "the popup for lives covers it";
    Tap("close");

    // Unlimited lives for 30 minutes let the game start although the life count is still 0.
    DataManager::SaveToPlayerState(PlayerDataType::infiniteLife, 30);
    Tap("Play");
    UntilScene("Game");
}

}  // namespace
}  // namespace Systems
