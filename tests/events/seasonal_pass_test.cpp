// The rules of the seasonal pass: keys, stages, the purchase, the bonus bank and the end of a season.
#include <gmock/gmock.h>

#include "core/record/player_data_state.h"
#include "engine/object/scenes.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "platform/analytics/journal.h"
#include "platform/device/clock.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The free reward comes first and the special one second, both with the stage's index. Reward()
// picks them by that position.
SeasonalPassListItemData Stage(int index, int threshold, std::string free, int freeAmount,
                               std::string special, int specialAmount) {
    return {threshold,
            {{index, std::move(free), freeAmount, false}, {index, std::move(special), specialAmount, true}}};
}

// Three stages, opened by 2 and then 3 keys.
SeasonalPassData Season(std::string end = "03-31-2027 12:00:00") {
    return {"Starlight",
            std::move(end),
            {Stage(0, 0, "coin", 50, "hint", 2), Stage(1, 2, "coin", 30, "magnet", 1),
             Stage(2, 3, "coin", 20, "coin", 100)}};
}

class SeasonalPass : public testing::Test {
protected:
    // Season and record are static and outlive a test, so each test sets both afresh. The pass
    // member is built before this body runs, so the manager is created ahead of them.
    SeasonalPass() {
        SeasonalPassManager::seasonalPassData = Season();
        Player() = PlayerDataState();
        Player().life = 3;
        Player().coin = 0;
        Player().hint = Player().magnet = 0;
    }

    void GainKeys(int count) {
        for (int key = 0; key < count; ++key) pass.GainKey();
    }

    // The record keeps names and amounts in two lists matched by position. Pairing them lets a
    // test compare both at once.
    static std::vector<std::pair<std::string, int>> Claimable() {
        std::vector<std::pair<std::string, int>> entries;
        for (size_t i = 0; i < Player().seasonalPassClaimableRewardsNames.size(); ++i)
            entries.emplace_back(Player().seasonalPassClaimableRewardsNames[i],
                                 Player().seasonalPassClaimableRewardsAmounts[i]);
        return entries;
    }

    static SeasonalPassItemData Reward(int stage, bool isSpecial) {
        return SeasonalPassManager::seasonalPassData->items[stage].itemDatas[isSpecial ? 1 : 0];
    }

    SeasonalPassManager& pass = Scenes::Current().AddChild("Pass").Add<SeasonalPassManager>();
};

TEST_F(SeasonalPass, KeysOpenTheStagesOneByOneWithoutCarryingOver) {
    int changes = 0;
    pass.CollectableItemCountChanged.Subscribe(pass, [&] { ++changes; });
    EXPECT_EQ(SeasonalPassManager::GetCollectableItemsCount(), 1);  // Stage 0 is open from the start.

    EXPECT_TRUE(pass.GainKey());
    EXPECT_EQ(Player().seasonalPassKey, 1);
    EXPECT_EQ(pass.PrevKeyCount, 0);
    EXPECT_TRUE(pass.GainKey());
    // The second key meets stage 1's threshold of 2. It is used up, and the index moves on to
    // stage 2, the next to open.
    EXPECT_EQ(Player().seasonalPassKey, 0);
    EXPECT_EQ(Player().seasonalPassIndex, 2);
    EXPECT_EQ(pass.PrevKeyCount, 0);  // From before the first new key.
    // Only the free reward is listed, as the pass isn't bought. Stage 0 was open from the start
    // and never joined the list, though it does count among the collectable items below.
    EXPECT_THAT(Claimable(), ElementsAre(std::pair{"coin", 30}));
    EXPECT_EQ(SeasonalPassManager::GetCollectableItemsCount(), 2);
    EXPECT_EQ(changes, 2);

    GainKeys(3);
    EXPECT_TRUE(SeasonalPassManager::IsDone());
    // Stage 2's 20 free coins are added to the 30 already under the same name.
    EXPECT_THAT(Claimable(), ElementsAre(std::pair{"coin", 50}));  // Summed by key.
    EXPECT_FALSE(pass.GainKey());                                  // Done and not bought,
    EXPECT_EQ(Player().seasonalPassKey, 1);                        // but the key still counts.
    EXPECT_EQ(Player().seasonalPassBonusBankTotalReward, 0);

    int reports = 0;
    // Claims logged so far are counted before anything is collected. The zero expected below shows
    // that opening stages reports none.
    for (const JournalEntry& entry : Journal::Take()) reports += entry.name == "seasonal_pass_claim";
    pass.CollectItem(Reward(1, false));
    EXPECT_EQ(Player().coin, 30);
    EXPECT_THAT(Player().freeSeasonalPassCollectedIndexes, ElementsAre(1));
    EXPECT_THAT(Claimable(), ElementsAre(std::pair{"coin", 20}));
    const auto claims = Journal::Take();
    const auto claim = std::ranges::find(claims, "seasonal_pass_claim", &JournalEntry::name);
    ASSERT_NE(claim, claims.end());
    // The date part of the season's end, without leading zeros and joined by underscores.
    EXPECT_EQ(claim->params["season_end_date"].AsString(), "3_31_2027");
    EXPECT_EQ(reports, 0);
}

TEST_F(SeasonalPass, ThePurchasePaysTheOpenSpecialRewardsAndRaisesTheLives) {
    GainKeys(2);
    int done = 0;
    pass.ActivatePurchaseDone.Subscribe(pass, [&] { ++done; });
    pass.ActivateSpeicalItems();

    EXPECT_EQ(done, 1);
    EXPECT_EQ(Player().life, 8);
    EXPECT_EQ(Player().hint, 2);
    EXPECT_EQ(Player().magnet, 1);
    EXPECT_THAT(Player().specialSeasonalPassCollectedIndexes, ElementsAre(0, 1));
    // The lives come first, then the special hint of stage 0 and the magnet of stage 1.
    ASSERT_EQ(pass.CollectedSeasonalPassItemDatas.size(), 3u);
    EXPECT_EQ(pass.CollectedSeasonalPassItemDatas[0].type, "life-8");
    // The amount is what was added, from 3 lives to 8.
    EXPECT_EQ(pass.CollectedSeasonalPassItemDatas[0].amount, 5);
    // Stage 1's free coins are still unclaimed; the stage that a bought pass opens adds both rewards.
    EXPECT_THAT(Claimable(), ElementsAre(std::pair{"coin", 30}));
    GainKeys(3);
    // The 30 still waiting, plus 20 free and 100 special coins from stage 2.
    EXPECT_THAT(Claimable(), ElementsAre(std::pair{"coin", 150}));
    EXPECT_TRUE(SeasonalPassManager::IsBonusBankActivated());  // Opened with the last stage.
}

TEST_F(SeasonalPass, OnlyRewardsThatJoinedTheClaimableListLeaveIt) {
    // With coins here too, the purchase collects a reward of the same name as the entry in the
    // list, so taking it off by name alone would eat into the 30.
    SeasonalPassManager::seasonalPassData->items[1].itemDatas[1].type = "coin";
    GainKeys(2);
    pass.CollectItem(Reward(0, false));  // Stage 0's coins never joined.
    EXPECT_THAT(Claimable(), ElementsAre(std::pair{"coin", 30}));
    pass.ActivateSpeicalItems();  // Nor did the special coins that the purchase collects.
    EXPECT_THAT(Claimable(), ElementsAre(std::pair{"coin", 30}));
}

TEST_F(SeasonalPass, ABoughtPassThatIsDoneFillsTheBankUpToItsTop) {
    // 2 + 3 keys open both remaining stages, so the pass is done.
    GainKeys(5);
    GainKeys(12);  // Done and not bought: the keys pile up.
    pass.ActivateSpeicalItems();
    EXPECT_TRUE(SeasonalPassManager::IsBonusBankActivated());
    // While this is set, PrevKeyCount keeps the value from before the first key not yet shown.
    // Clearing it lets the next key record a new one.
    pass.IsKeyGained = false;  // The pass screen has shown them.
    int deposits = 0;
    pass.BonusBankGainCoins.Subscribe(pass, [&] { ++deposits; });

    EXPECT_TRUE(pass.GainKey());  // 13 keys: over 9.
    EXPECT_EQ(Player().seasonalPassKey, 0);
    // The whole pile of 13 buys a single deposit of 100, with no keys left over.
    EXPECT_EQ(Player().seasonalPassBonusBankTotalReward, 100);
    EXPECT_EQ(pass.PrevKeyCount, -1);

    Player().seasonalPassBonusBankTotalReward = 4900;
    // From zero, each tenth key makes a deposit, so twenty make two. The first fills the bank from
    // 4900 to 5000, and the second adds nothing but still raises the event, for three in all.
    GainKeys(20);
    EXPECT_EQ(Player().seasonalPassBonusBankTotalReward, 5000);
    EXPECT_EQ(deposits, 3);
}

TEST_F(SeasonalPass, AnEndedSeasonPaysTheBankThenTheRestAndStartsAfresh) {
    GainKeys(5);
    pass.ActivateSpeicalItems();
    Player().seasonalPassBonusBankTotalReward = 700;
    // The purchase has just paid stage 2's 100 special coins. Clearing them leaves only what the
    // season's end pays.
    Player().coin = 0;
    pass.CheckSeasonDuration();  // Still running.
    EXPECT_EQ(Player().coin, 0);

    SeasonalPassManager::seasonalPassData->endPeriod = "02-28-2027 12:00:00";
    // The end takes two checks. This one pays the bank and keeps the pass, and the next pays the
    // unclaimed rewards and resets the progress.
    pass.CheckSeasonDuration();
    EXPECT_EQ(Player().coin, 700);
    EXPECT_TRUE(Player().seasonalPassBonusBankRewardClaimed);
    EXPECT_TRUE(Player().seasonalPassIAPActivation);

    pass.CheckSeasonDuration();
    // 30 + 20. Stage 0's 50 free coins never joined the claimable list, so they aren't paid.
    EXPECT_EQ(Player().coin, 700 + 50);  // The free coins of stages 1 and 2.
    EXPECT_FALSE(Player().seasonalPassIAPActivation);
    EXPECT_EQ(Player().seasonalPassIndex, 1);
    EXPECT_THAT(Player().specialSeasonalPassCollectedIndexes, IsEmpty());
    EXPECT_THAT(Claimable(), IsEmpty());
    EXPECT_FALSE(pass.GainKey());

    // With the bank and the list both emptied, a further check pays nothing.
    pass.CheckSeasonDuration();
    EXPECT_EQ(Player().coin, 750);
}

TEST_F(SeasonalPass, AMissingOrUnreadableSeasonWipesNothing) {
    GainKeys(2);
    pass.ActivateSpeicalItems();
    // Both cases count as expired, as an ended season does, but there is no end date to go by, so
    // progress and purchase must stay.
    for (const std::optional<SeasonalPassData>& season :
         {std::optional<SeasonalPassData>(), std::optional(Season("someday"))}) {
        SeasonalPassManager::seasonalPassData = season;
        EXPECT_TRUE(SeasonalPassManager::IsExpired());
        EXPECT_FALSE(pass.GainKey());
        EXPECT_EQ(SeasonalPassManager::GetDuration(), "");
        pass.CheckSeasonDuration();
        EXPECT_TRUE(Player().seasonalPassIAPActivation);
        EXPECT_EQ(Player().seasonalPassIndex, 2);
    }
}

TEST_F(SeasonalPass, TheCountdownShowsItsTwoLargestUnits) {
    // The texts are reckoned from 10:00 on 1 March 2027. To 15:30 on the 4th is 3 days, 5 hours
    // and 30 minutes, and the minutes are dropped. An end already past shows zero.
    for (const auto& [end, text] : {std::pair{"03-04-2027 15:30:00", "3d 5h"},
                                    {"03-01-2027 10:59:30", "59m 30s"},
                                    {"03-01-2027 12:20:00", "2h 20m"},
                                    {"02-01-2027 10:00:00", "0m 0s"}}) {
        SeasonalPassManager::seasonalPassData->endPeriod = end;
        EXPECT_EQ(SeasonalPassManager::GetDuration(), text) << end;
    }
}

}  // namespace
}  // namespace Systems
