/*
 * Opens the daily challenge calendar from the menu on a chosen day, then checks how the month is
 * laid out and how its gift boxes follow the wins.
 */
#include "events/daily_challenge/daily_challenge_manager.h"
#include "events/daily_challenge/daily_challenge_panel.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using namespace testing;

class DailyChallengeScreens : public GameTest {
protected:
    // The record text is pasted in before the closing brace, so it must be empty or begin with a
    // comma.
    void Open(DateTime day, std::string record = "") {
        StartInMenu({.record = fmt::format(
                         R"({{"level": 30, "star": 0, "lastDailyRewardClaimDate": 2147483647{}}})", record),
                     .clock = day});
        Wait(1);
        Until([this] { return FindTappable("DailyChallenge").has_value(); }, "the button");
        Tap("DailyChallenge");
        Wait(1.5f);
    }

    static DailyChallengePanel& Calendar() { return *FindComponent<DailyChallengePanel>(Hidden::Include); }
};

TEST_F(DailyChallengeScreens, TheMonthStartsUnderItsWeekday) {
    // Weeks begin on Monday. March 2027 starts on one, so day 1 takes cell 0, while August starts
    // on a Sunday and takes cell 6.
    const struct {
        DateTime day;
        int firstCell;
    } months[] = {{DateTime(2027, 3, 10, 10), 0}, {DateTime(2027, 8, 10, 10), 6}};
    Open(months[0].day);
    for (const auto& [day, firstCell] : months) {
        // The clock changes while the calendar is open, so it is closed and opened again to lay
        // out the new month.
        Clock::SetUtc(day);
        Tap("close");
        Wait(1);
        Tap("DailyChallenge");
        Wait(1);
        const auto& tiles = Calendar().dayTiles;
        EXPECT_EQ(tiles[firstCell]->Date.Day(), 1) << day.ToString();
        if (firstCell > 0) EXPECT_EQ(tiles[firstCell - 1]->Date, DateTime::MinValue());
    }
}

TEST_F(DailyChallengeScreens, TheLastBoxAsksForEveryDayOfAShortMonthFromTheFirstOpening) {
    std::vector<int> april;
    // Days are counted through the year: 31 + 28 + 31 = 90 come before April, which is therefore
    // 91 to 120.
    for (int day = 91; day <= 120; ++day) april.push_back(day);
    Open(DateTime(2027, 4, 30, 10),
         fmt::format(R"(, "dailyChallengeActiveMonthIndex": 4, "dailyChallengeCompletedDayIndexes": {0},
                     "dailyChallengePlayedDayIndexes": {0}, "dailyChallengeCollectedGiftIndexes": [0, 1])",
                     ToJson(april).Dump()));
    EXPECT_EQ(Calendar().giftContents.back().targetIndex, 30);
    EXPECT_TRUE(FindTappable("GiftBox2")) << "Thirty wins in April";
    EXPECT_FLOAT_EQ(Calendar().sliderFill->fillAmount, 1);
    // Each box owns a third of the slider. Eleven wins are 4 of the 8 between the first box at 7
    // and the second at 15, which gives 1/3 + 1/6 = 0.5.
    EXPECT_FLOAT_EQ(Calendar().GetTargetSliderValue(11), 1.0f / 3 + (1.0f / 3) * 4 / 8);
}

}  // namespace
}  // namespace Systems
