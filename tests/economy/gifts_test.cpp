/*
 * Checks the two gifts that depend on progress: the daily gift, whose size follows a streak of
 * days, and the collections paid for with gems. The menu tests move the clock or the gem count,
 * claim through the panels and compare the player's record before and after. Direct calls to the
 * claim methods then try to get the same gift twice. The date rules are also tested alone, without
 * a menu.
 */
#include "economy/collection/collection_data.h"
#include "economy/daily_gift/daily_reward_manager.h"
#include "economy/economy_fixture.h"

namespace Systems {
namespace {

int BarBoosters() {
    // A sum, so that the tests need not know which kind of booster a gift held.
    return Player().hint + Player().magnet + Player().timeBooster + Player().bomb;
}

using DailyGifts = EconomyTest;

TEST_F(DailyGifts, OneADayGrowsOverAWeekAndStartsAgainAfterAMissedDay) {
    // The days run from 28 December into January, so the streak also has to survive the change of
    // year.
    StartInMenu({.record = R"({"level": 12})", .clock = DateTime(2027, 12, 28, 12)});
    TapWhenReady("DailyGift");
    const struct {
        // Days one to three give one booster, four to six give two and 150 coins, and the seventh
        // gives three and 300. Then the week starts over. The last entry skips a day: an unbroken
        // streak would make it a fourth day with 2 boosters and 150 coins, so a single booster
        // shows the restart.
        int daysLater, boosters, coins;
    } days[] = {{0, 1, 0},   {1, 1, 0}, {1, 1, 0}, {1, 2, 150}, {1, 2, 150}, {1, 2, 150},
                {1, 3, 300}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0},   {2, 1, 0}};
    for (const auto& [daysLater, boosters, coins] : days) {
        Clock::Advance(TimeSpan::FromDays(daysLater));
        SCOPED_TRACE(Clock::Now().ToString());
        // Taken before the claim, because the record changes with it.
        const std::pair expected{BarBoosters() + boosters, Player().coin + coins};
        TapWhenReady("CLAIM");
        TapWhenReady("Tap to open");
        ClaimAndLetFly();
        // Asks again on the same day, past the panel; the record must not move.
        DailyRewardManager::Instance()->ClaimDailyReward();
        EXPECT_EQ(std::pair(BarBoosters(), Player().coin), expected);
        EXPECT_TRUE(FindTappable("OK"));
    }
}

TEST_F(DailyGifts, WithNoBoosterUnlockedTheCoinsAreStillPaid) {
    StartInMenu({.record = R"({"level": 12})", .config = R"({"boosterBar": {"Hint": 99}})"});
    Player().dailyRewardStreak = 3;
    // A claim yesterday with a streak of 3 makes today the fourth day, worth 150 coins beside its
    // boosters: 900 becomes 1050.
    Player().lastDailyRewardClaimDate = DateTimeExtensions::TotalDays(Clock::Today().AddDays(-1));
    const int boosters = BarBoosters();
    TapWhenReady("DailyGift");
    TapWhenReady("CLAIM");
    TapWhenReady("Tap to open");
    ClaimAndLetFly();
    EXPECT_EQ(Player().coin, 1050);
    EXPECT_EQ(BarBoosters(), boosters);
}

TEST(DailyGiftDates, ReadinessAcrossMidnightALeapYearsEndAndAClockSetBack) {
    const struct {
        DateTime claimed, now;
        bool isReady, isStreak;
    } cases[] = {
        {{2027, 3, 1}, {2027, 3, 1, 23, 59, 59}, false, true},
        {{2027, 3, 1}, {2027, 3, 2}, true, true},
        {{2027, 3, 1}, {2027, 3, 3}, true, false},
        {{2027, 3, 1}, {2026, 3, 1}, false, true},
        {{2028, 12, 30}, {2028, 12, 31}, true, true},
        {{2029, 1, 1}, {2029, 1, 1, 9}, false, true},
        {{2028, 12, 31}, {2029, 1, 2}, true, true},
    };
    for (const auto& [claimed, now, isReady, isStreak] : cases) {
        Player().lastDailyRewardClaimDate = DateTimeExtensions::TotalDays(claimed);
        // The cases are in local time but the clock is set in UTC, so the zone's offset is taken
        // off: at two hours ahead, 09:00 is set as 07:00.
        Clock::SetUtc(now - (Clock::ToLocal(now) - now));
        EXPECT_EQ(DailyRewardManager::CheckIsRewardReady(), isReady) << now.ToString();
        EXPECT_EQ(DailyRewardManager::CheckIsStreak(), isStreak) << now.ToString();
    }
}

using GemChallenge = EconomyTest;

TEST_F(GemChallenge, EachCollectionIsPaidOnceAlsoWhenTheTrackChanges) {
    // Two collections of 40 gems each. The first claim leaves 30 of 70, too few for the second.
    StartInMenu({.record = R"({"gem": 70})", .config = R"({"collections": {"collections": [
        {"collectionTier": 0, "rewardCurrency": "Coin", "rewardAmount": 100, "costAmount": 40},
        {"collectionTier": 9, "rewardCurrency": "hint", "rewardAmount": 2, "costAmount": 40}]}})"});
    TapWhenReady("GemChallenge");
    Until([&] { return FindTappable("Claim").has_value(); }, "the claim");
    EXPECT_FALSE(Shows("70/40"));  // A full bar reads "Claim" in place of its cost.
    Tap("Claim");
    EXPECT_EQ(Player().coin, 1000);
    EXPECT_TRUE(Shows("30/40"));
    EXPECT_FALSE(FindTappable("Claim"));

    Player().gem = 200;
    EXPECT_TRUE(CollectionUtils::ClaimCurrentCollection());
    CollectionData::ReopenIfExtended();
    // The track has ended after its second collection, and reopening an unchanged track must not
    // offer one again, although 160 gems are left.
    EXPECT_FALSE(CollectionUtils::ClaimCurrentCollection());

    auto& track = CollectionData::gameCollections.collections;
    track.push_back({.rewardCurrency = "bomb", .rewardAmount = 1, .costAmount = 60});
    // Now that the track is longer, reopening lets the player go on with the new third collection:
    // 160 - 60 leaves 100 gems.
    CollectionData::ReopenIfExtended();
    EXPECT_TRUE(CollectionUtils::ClaimCurrentCollection());
    EXPECT_EQ(std::tuple(Player().gem, Player().hint, Player().bomb), std::tuple(100, 7, 6));

    Player().isCollectionConsumed = false;
    // Leaves one collection for a player who has finished three. Opening the panel must cope with
    // a position past the end, offer nothing and keep the progress.
    track.resize(1);
    Tap("close");
    TapWhenReady("GemChallenge");
    EXPECT_FALSE(CollectionData::CheckClaimable());
    EXPECT_EQ(Player().collection, 3);
}

}  // namespace
}  // namespace Systems
