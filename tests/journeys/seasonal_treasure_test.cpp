// The seasonal treasure as a player meets it: its ladder claimed free, by advert and by purchase, what a
// skipped advert, a declined payment and the end of a season do, and a purchase that arrives after a restart.
#include "engine/content/catalogue.h"
#include "events/seasonal_treasure/seasonal_treasure_manager.h"
#include "meta/menu_test.h"
#include "platform/adverts/placeholder_ads.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/kept_json.h"
#include "platform/store/placeholder_store.h"

namespace Systems {
namespace {

using Payment = PlaceholderStore::Payment;

// The shipped season that is open at the game's clock, served with another end.
std::string SeasonEnding(std::string_view end) {
    Json season = Json::Parse(Catalogue::Read("config/SeasonalTreasure"))[0];
    season.Set("endDate", end);
    return Json::Object({{"SeasonalTreasure", season.Dump()}}).Dump();
}

class SeasonalTreasureJourney : public MenuTest {
protected:
    // The button of the open offer, at the top of the ladder, when the others read the same.
    void PressOpenOffer() {
        Wait(0.4f);
        std::optional<Vec2> top;
        for (const ScreenItem& item : TappableControls()) {
            if (item.object->name == "TreasureButton" && (!top || item.tapPixel.y < top->y))
                top = item.tapPixel;
        }
        ASSERT_TRUE(top);
        Tap(*top);
    }

    void OpenLadder() {
        Press({"SeasonalTreasure"});
        Wait(1);
    }

    // The items fly and the ladder moves up.
    void LetTheLadderMove() {
        Until([] { return !UIManager::Instance()->interactionBlocker->IsActive(); }, "the ladder", 10);
    }

    void WatchAdvert() {
        Press({"WATCH AD"});
        UntilText("Reward earned!");
        Press({"CloseAdvert"});
        Wait(0.5f);
    }

    void BuyFirstTier() {
        Press({"Buy_SEASONAL_TREASURE_1", "ConfirmPurchase"});
        Wait(1);
    }

    PlaceholderStore& store = PlaceholderStore::Instance();
    PlaceholderAds& ads = PlaceholderAds::Instance();
    const std::string folder = DataFolder::File("player").string();
};

TEST_F(SeasonalTreasureJourney, TheLadderIsClaimedFreeByAdvertAndBoughtInTurn) {
    StartQuietMenu({.record = R"({"level": 35, "coin": 900, "hint": 0, "magnet": 0, "bomb": 0})"});
    OpenLadder();
    Press({"WATCH AD"});  // Still locked behind the free offer.
    Wait(0.3f);
    EXPECT_TRUE(Shows("Claim previous offer to unlock!"));
    EXPECT_EQ(Player().seasonalTreasureIndex, 0);

    Press({"FREE"});
    LetTheLadderMove();
    EXPECT_EQ(Player().coin, 1000);
    WatchAdvert();
    LetTheLadderMove();
    EXPECT_EQ(Player().hint, 1);
    EXPECT_EQ(Player().magnet, 1);

    BuyFirstTier();
    Press({"Okay", "Claim"});
    Wait(4);
    EXPECT_EQ(Player().coin, 2500);
    EXPECT_EQ(TextOf("Coins"), "2500");
    EXPECT_EQ(Player().bomb, 2);
    EXPECT_EQ(Player().seasonalTreasureIndex, 3);
    EXPECT_EQ(Reported("seasonal_treasure_claim"), 3);
    UntilText("Treasure Trail");  // The ladder comes back, one place on.
    EXPECT_TRUE(FindTappable("FREE"));
    EXPECT_FALSE(UIManager::Instance()->interactionBlocker->IsActive());

    Press({"close"});
    Wait(1);
    EXPECT_EQ(Player().coin, 2500);  // Closing it hands nothing over again.
    EXPECT_FALSE(Shows("Claim"));
}

TEST_F(SeasonalTreasureJourney, ASkippedAdvertOrADeclinedPaymentClaimsNothing) {
    StartQuietMenu({.record = R"({"level": 35, "seasonalTreasureIndex": 1,
        "seasonalTreasureEndDate": "03-31-2027 23:59:59"})"});
    OpenLadder();
    Press({"WATCH AD", "CloseAdvert"});
    Wait(1);
    EXPECT_EQ(Player().seasonalTreasureIndex, 1);

    Player().seasonalTreasureIndex = 2;
    Press({"close"});
    OpenLadder();
    store.payment = Payment::IsDeclined;
    BuyFirstTier();
    UntilText("Purchase Failed");
    Press({"Okay"});
    EXPECT_EQ(Player().seasonalTreasureIndex, 2);
    EXPECT_TRUE(Player().grantedTransactions.empty());
}

TEST_F(SeasonalTreasureJourney, AnEndedSeasonHidesItsButton) {
    StartQuietMenu({.record = R"({"level": 35})", .config = SeasonEnding("02-28-2027 10:00:00")});
    EXPECT_FALSE(FindTappable("SeasonalTreasure"));
    EXPECT_TRUE(FindTappable("DailyGift"));
}

TEST_F(SeasonalTreasureJourney, ANewSeasonStartsItsLadderAtTheBottom) {
    StartQuietMenu({.record = R"({"level": 35, "seasonalTreasureIndex": 2,
        "seasonalTreasureEndDate": "03-31-2027 23:59:59"})",
                    .config = SeasonEnding("12-31-2100 23:59:59")});
    EXPECT_EQ(Player().seasonalTreasureIndex, 0);
    EXPECT_EQ(Player().seasonalTreasureEndDate, "12-31-2100 23:59:59");
    OpenLadder();
    EXPECT_TRUE(FindTappable("FREE"));
}

TEST_F(SeasonalTreasureJourney, APurchaseThatArrivesAfterARestartPaysTheOpenPaidOfferOnce) {
    ASSERT_EXIT((StartQuietMenu({.data = folder, .record = R"({"level": 35, "coin": 900,
                    "seasonalTreasureIndex": 2, "seasonalTreasureEndDate": "03-31-2027 23:59:59"})"}),
                 store.payment = Payment::IsNotDelivered, OpenLadder(), BuyFirstTier(), std::_Exit(0)),
                testing::ExitedWithCode(0), "");
    StartQuietMenu({.data = folder});
    Wait(2);
    EXPECT_EQ(Player().seasonalTreasureIndex, 3);
    EXPECT_EQ(Player().coin, 2400);
    EXPECT_EQ(Player().grantedTransactions.size(), 1u);
    EXPECT_EQ(KeptJson(folder, "purchases").Get().Size(), 0u);  // Nothing is left to deliver again.
}

// Offers with nothing to fly, or with an item that has no picture, still move the ladder and free the screen.
TEST_F(SeasonalTreasureJourney, AnOfferWithoutPicturesStillMovesTheLadderOn) {
    const std::string ladder = R"({"name": "Odd", "startDate": "01-01-2027 00:00:00",
        "endDate": "12-31-2027 23:59:59", "rewards": [{"items": [], "currency": "free"},
        {"items": [{"item": "nothing", "amount": 7}], "currency": "free"},
        {"items": [{"item": "Hint", "amount": 1}], "currency": "free"}]})";
    StartQuietMenu({.record = R"({"level": 35, "coin": 900, "hint": 0})",
                    .config = Json::Object({{"SeasonalTreasure", ladder}}).Dump()});
    OpenLadder();
    for (int claimed = 1; claimed <= 3; ++claimed) {
        PressOpenOffer();
        LetTheLadderMove();
        EXPECT_EQ(Player().seasonalTreasureIndex, claimed);
    }
    EXPECT_EQ(Player().coin, 907);  // "nothing" names no value, and pays coins.
    EXPECT_EQ(Player().hint, 1);
    EXPECT_FALSE(FindTappable("FREE"));
}

}  // namespace
}  // namespace Systems
