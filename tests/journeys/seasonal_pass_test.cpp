// The seasonal pass as a player meets it: keys from won levels, stages claimed on the pass screen, the
// purchase of its special lane, the end of a season and a game killed halfway through a purchase.
#include "engine/base/strings.h"
#include "engine/content/catalogue.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "meta/menu_test.h"
#include "platform/storage/data_folder.h"
#include "platform/store/placeholder_store.h"

namespace Systems {
namespace {

using Pass = SeasonalPassManager;

// The shipped season that is open at the game's clock, served as having ended a day before.
std::string EndedSeason() {
    Json season = Json::Parse(Catalogue::Read("config/SeasonalPassConfig"))[0];
    season.Set("endPeriod", "02-28-2027 10:00:00");
    return Json::Object({{"SeasonalPassConfig", season.Dump()}}).Dump();
}

class SeasonalPassJourney : public MenuTest {
protected:
    void OpenPass() {
        Press({"SeasonalPass"});
        Wait(1);
    }

    void BuyThePass() {
        Press({"ActivatePass", "Buy_SEASONAL_PASS", "ConfirmPurchase"});
        Wait(1);
    }

    static int Collected(const std::vector<int>& lane, int stage) { return std::ranges::count(lane, stage); }

    const std::string folder = DataFolder::File("player").string();
};

TEST_F(SeasonalPassJourney, KeysFromAWinOpenAStageWhoseRewardsAreClaimedThenThePassIsBought) {
    StartQuietMenu({.record = R"({"level": 37, "seasonalPassKey": 2, "life": 3})"});
    EXPECT_EQ(TextOf("SeasonalPass"), "OPEN");  // Stage 0's free coins wait from the start.

    Tap("Level 37");
    Press({"Play"});
    UntilScene("Game");
    Wait(2);
    Press({"pause", "Home", "Quit", "Quit", "close"});
    UntilScene("Menu");
    Wait(3);
    EXPECT_EQ(Player().seasonalPassKey, 2);  // A lost level gives none.

    Command("campaign 38");
    EXPECT_EQ(Player().seasonalPassIndex, 2);
    EXPECT_EQ(Player().seasonalPassKey, 0);
    EXPECT_EQ(Reported("seasonal_pass_claim"), 0);

    OpenPass();
    Wait(4);  // The bar fills and stage 1 opens.
    EXPECT_EQ(Pass::Instance()->PrevCurrentIndex, 2);
    const int coins = Player().coin;
    const int hints = Player().hint;
    Press({"Claim"});
    Wait(1);
    Press({"Claim"});
    Wait(1);
    EXPECT_FALSE(FindTappable("Claim"));
    EXPECT_EQ(Player().coin, coins + 50);
    EXPECT_EQ(Player().hint, hints + 1);
    EXPECT_EQ(Reported("seasonal_pass_claim"), 2);
    EXPECT_TRUE(Player().seasonalPassClaimableRewardsNames.empty());

    Tap("Special");  // While the pass is not bought.
    Wait(0.3f);
    EXPECT_TRUE(Shows("the Starlight Pass to get this reward!"));

    const PlayerDataState before = Player();
    BuyThePass();
    Press({"Okay"});
    Press({"Claim"});  // What the purchase paid: 5 lives, stage 0's and stage 1's specials.
    Wait(4);
    EXPECT_TRUE(Player().seasonalPassIAPActivation);
    EXPECT_EQ(TextOf("Coins"), std::to_string(Player().coin));
    EXPECT_EQ(Player().life, 8);
    EXPECT_EQ(Player().coin, before.coin + 150);
    EXPECT_EQ(Player().magnet, before.magnet + 2);
    EXPECT_THAT(Player().specialSeasonalPassCollectedIndexes, testing::ElementsAre(0, 1));
    EXPECT_EQ(Reported("seasonal_pass_claim"), 2);
    UntilText("Starlight Pass");  // The pass screen comes back, without its purchase.
    EXPECT_FALSE(FindTappable("ActivatePass"));
    EXPECT_FALSE(FindTappable("Claim"));
}

TEST_F(SeasonalPassJourney, AnEndedSeasonPaysItsBankThenWhatWasLeftOnceAndStartsAfresh) {
    StartQuietMenu({.record = R"({"level": 60, "seasonalPassIndex": 30, "seasonalPassIAPActivation": true,
        "specialSeasonalPassCollectedIndexes": [30], "seasonalPassBonusBankTotalReward": 700,
        "seasonalPassClaimableRewardsNames": ["coin", "hint"], "seasonalPassClaimableRewardsAmounts": [90, 2],
        "coin": 900, "hint": 0})",
                    .config = EndedSeason()});
    UntilText("Starlight Pass has ended!");
    EXPECT_EQ(Player().coin, 900 + 700);
    EXPECT_EQ(Player().seasonalPassClaimableRewardsNames.size(), 2u);  // They wait for the next visit.
    Press({"Claim"});
    Wait(4);
    EXPECT_EQ(Player().coin, 900 + 700);
    EXPECT_TRUE(Player().seasonalPassBonusBankRewardClaimed);
    EXPECT_FALSE(FindTappable("SeasonalPass"));

    ReloadMenu();
    UntilText("Season has ended!");
    Press({"Claim"});
    Wait(4);
    EXPECT_EQ(Player().coin, 900 + 790);
    EXPECT_EQ(Player().hint, 2);
    EXPECT_FALSE(Player().seasonalPassIAPActivation);
    EXPECT_EQ(Player().seasonalPassIndex, 1);

    ReloadMenu();
    Wait(3);
    EXPECT_EQ(Player().coin, 900 + 790);
    ExpectMenuIsFree();
}

// A season that ends while the game is closed is settled on the first visit to the menu.
TEST_F(SeasonalPassJourney, ASeasonThatEndedMeanwhileIsSettledAtTheStart) {
    StartQuietMenu({.record = R"({"level": 60, "seasonalPassIndex": 4, "coin": 900,
        "seasonalPassClaimableRewardsNames": ["coin"], "seasonalPassClaimableRewardsAmounts": [90]})",
                    .config = EndedSeason()});
    UntilText("Season has ended!");
    Press({"Claim"});
    Wait(4);
    EXPECT_EQ(Player().coin, 990);
    EXPECT_EQ(Player().seasonalPassIndex, 1);
    EXPECT_FALSE(FindTappable("SeasonalPass"));
}

TEST_F(SeasonalPassJourney, APurchaseCutShortByAKilledGameIsPaidOnceAfterARestart) {
    PlaceholderStore& store = PlaceholderStore::Instance();
    ASSERT_EXIT(
        (StartQuietMenu({.data = folder, .record = R"({"level": 40, "seasonalPassIndex": 2})"}),
         store.payment = PlaceholderStore::Payment::IsNotConfirmed, OpenPass(), BuyThePass(), std::_Exit(0)),
        testing::ExitedWithCode(0), "");
    StartQuietMenu({.data = folder});
    Wait(2);
    EXPECT_TRUE(Player().seasonalPassIAPActivation);
    EXPECT_EQ(Player().grantedTransactions.size(), 1u);
    for (int stage : {0, 1}) EXPECT_EQ(Collected(Player().specialSeasonalPassCollectedIndexes, stage), 1);

    OpenPass();
    Press({"close"});
    OpenPass();  // Its rows are made once, and each claim is heard once.
    EXPECT_EQ(Scenes::Current().Find("Stages")->Children().size(), 31u);
    const PlayerDataState before = Player();
    Press({"Claim"});  // Only the free lane is left.
    Wait(1);
    Press({"Claim"});
    Wait(1);
    EXPECT_FALSE(FindTappable("Claim"));
    EXPECT_EQ(Player().coin, before.coin + 50);
    EXPECT_EQ(Player().hint, before.hint + 1);
    EXPECT_THAT(Player().specialSeasonalPassCollectedIndexes, testing::ElementsAre(0, 1));
}

TEST_F(SeasonalPassJourney, KeysComeFromLevel37OnOneForEachUnitOfTheLevelsMultiplier) {
    StartQuietMenu({.record = R"({"level": 36})"});
    Command("campaign 37");
    EXPECT_EQ(Player().seasonalPassKey, 0);
    EXPECT_EQ(Player().seasonalPassIndex, 1);

    // The shipped level 37 is easy and 38 extra hard: 1 + 5 keys, which open stages 1 and 2 at 3 each.
    Command("campaign 39");
    EXPECT_EQ(Player().seasonalPassIndex, 3);
    EXPECT_EQ(Player().seasonalPassKey, 0);
    EXPECT_THAT(Player().seasonalPassClaimableRewardsNames, testing::ElementsAre("hint", "coin"));
}

TEST_F(SeasonalPassJourney, TheKeyThatOpensTheLastStageNeverCountsBelowNone) {
    StartQuietMenu({.record = R"({"level": 40, "seasonalPassIndex": 29, "seasonalPassKey": 9})"});
    ASSERT_TRUE(Pass::Instance()->GainKey());
    EXPECT_TRUE(Pass::IsDone());
    OpenPass();
    EXPECT_FALSE(Shows("-1/"));
    EXPECT_TRUE(Shows("0/10"));
}

}  // namespace
}  // namespace Systems
