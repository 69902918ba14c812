// The rules of the seasonal treasure: its season, its claims, its price tiers and its countdown.
#include <gmock/gmock.h>

#include "core/record/player_data_state.h"
#include "engine/object/scenes.h"
#include "events/seasonal_treasure/seasonal_treasure_manager.h"
#include "platform/analytics/journal.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using Manager = SeasonalTreasureManager;

// The currency comes first here and the items may be left out, while the struct is filled in its
// own order, items before currency.
SeasonalTreasureRewardData Offer(std::string currency, std::vector<SeasonalTreasureItemData> items = {}) {
    return {std::move(items), std::move(currency)};
}

class SeasonalTreasure : public testing::Test {
protected:
    // The player's record and the season's data are static, so both are set anew for each test.
    // The treasure member is initialised before this body runs, which means the manager is added
    // to the scene before the season below is in place.
    SeasonalTreasure() {
        Player() = PlayerDataState();
        // Starting from zero lets the tests compare totals with exactly what the offers paid.
        Player().coin = 0;
        Player().hint = 0;
        // A free offer stands at index 0, paid ones at 1 and 3 and an ad at 2, so index 4 is past
        // the last.
        Manager::seasonalTreasureData = {
            "Cove",
            "01-01-2027 00:00:00",
            "03-31-2027 12:00:00",
            {Offer("free", {{"Coin", 100}}), Offer("iap", {{"hint", 2}, {"gems", 5}}),
             Offer("ad", {{"COIN", 10}}), Offer("iap", {{"coin", 1}})}};
    }

    Manager& treasure = Scenes::Current().AddChild("Treasure").Add<Manager>();
};

TEST_F(SeasonalTreasure, TheSavedProgressBelongsToTheSeasonOfItsEndDate) {
    Player().seasonalTreasureIndex = 2;
    treasure.CheckSeasonIsActive();  // Nothing saved yet: it is taken as this season's.
    EXPECT_EQ(Player().seasonalTreasureEndDate, "03-31-2027 12:00:00");
    EXPECT_EQ(Player().seasonalTreasureIndex, 2);

    // A shorter ladder under the same end date is still the same season, and progress stays at 2.
    Manager::seasonalTreasureData->rewards.pop_back();
    treasure.CheckSeasonIsActive();
    EXPECT_EQ(Player().seasonalTreasureIndex, 2);

    // One trailing space is enough to make another season: the index falls to 0 and the new text
    // is saved.
    Manager::seasonalTreasureData->endDate = "03-31-2027 12:00:00 ";
    treasure.CheckSeasonIsActive();
    EXPECT_EQ(Player().seasonalTreasureIndex, 0);
    EXPECT_EQ(Player().seasonalTreasureEndDate, "03-31-2027 12:00:00 ");
}

TEST_F(SeasonalTreasure, AClaimAdvancesTheLadderAndPaysItsItemsInAnyCase) {
    // Whatever was journalled earlier is thrown away, so the claims read below are this test's
    // own.
    Journal::Take();
    const auto& offers = Manager::seasonalTreasureData->rewards;
    treasure.ReceiveAwards(offers[0]);
    treasure.ReceiveAwards(offers[1]);
    EXPECT_EQ(Player().seasonalTreasureIndex, 2);
    EXPECT_EQ(Player().coin, 105);  // "gems" names nothing, and pays coins.
    EXPECT_EQ(Player().hint, 2);
    ASSERT_EQ(treasure.CollectedSeasonalTreasureItemDatas.size(), 2u);  // Only what was bought.
    EXPECT_EQ(treasure.CollectedSeasonalTreasureItemDatas[0].item, "hint");

    std::vector<std::string> claims;
    // Claims are picked out by name. Each reports the index it was made at, before the ladder
    // moved on, and the end date as 3_31_2027, without leading zeros or the time.
    for (const JournalEntry& entry : Journal::Take()) {
        if (entry.name == "seasonal_treasure_claim")
            claims.push_back(fmt::format("{} {} {}", entry.params["season_end_date"].AsString(),
                                         entry.params["season_index"].AsInt(),
                                         entry.params["claim_type"].AsString()));
    }
    EXPECT_THAT(claims, ElementsAre("3_31_2027 0 free", "3_31_2027 1 iap"));
}

TEST_F(SeasonalTreasure, APurchaseThatNoCardTakesPaysTheOpenPaidOfferOrWaits) {
    EXPECT_FALSE(treasure.ReceiveIAPRewards());  // The open offer is a free one.
    EXPECT_EQ(Player().seasonalTreasureIndex, 0);

    Player().seasonalTreasureIndex = 1;
    EXPECT_TRUE(treasure.ReceiveIAPRewards());
    EXPECT_EQ(Player().seasonalTreasureIndex, 2);
    EXPECT_EQ(Player().hint, 2);

    Player().seasonalTreasureIndex = 4;  // The ladder is complete.
    EXPECT_FALSE(treasure.ReceiveIAPRewards());
}

TEST_F(SeasonalTreasure, PaidOffersAreSoldByTheirPlaceAmongThePaidOnes) {
    auto& offers = Manager::seasonalTreasureData->rewards;
    // Free and ad offers are skipped in the count: the offer at index 3 follows one paid offer and
    // gets tier 1.
    EXPECT_EQ(Manager::GetPaidTier(offers[1]), 0);
    EXPECT_EQ(Manager::GetPaidTier(offers[3]), 1);
    // All eight offers are alike, so the tier can come only from an offer's place in the list.
    // Tiers stop at 5, which the sixth offer and those after it share.
    offers.assign(8, Offer("iap"));
    EXPECT_EQ(Manager::GetPaidTier(offers[4]), 4);
    EXPECT_EQ(Manager::GetPaidTier(offers[5]), 5);
    EXPECT_EQ(Manager::GetPaidTier(offers[7]), 5);
}

TEST_F(SeasonalTreasure, ItEndsWithItsEndDateAndNeverForOneThatCannotBeRead) {
    EXPECT_FALSE(Manager::IsExpired());
    // Counting back 30 days and 2 hours from 31 March 12:00 gives 1 March 10:00, so the test
    // relies on a clock standing at about that time.
    EXPECT_EQ(Manager::GetDuration(), "30d 2h");
    Manager::seasonalTreasureData->endDate = "02-01-2027 00:00:00";
    EXPECT_TRUE(Manager::IsExpired());
    EXPECT_EQ(Manager::GetDuration(), "0m 0s");
    Manager::seasonalTreasureData->endDate = "never";
    EXPECT_FALSE(Manager::IsExpired());
    EXPECT_EQ(Manager::GetDuration(), "");
    Manager::seasonalTreasureData.reset();
    EXPECT_TRUE(Manager::IsExpired());
}

}  // namespace
}  // namespace Systems
