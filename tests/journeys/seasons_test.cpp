// The seasonal pass and the treasure that the game ships with: a season open on every day for years ahead,
// each a few weeks long, and the next one taking over while the game stays open.
#include <regex>

#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "events/seasonal_treasure/seasonal_treasure_manager.h"
#include "meta/menu_test.h"

namespace Systems {
namespace {

// Stage 0's free reward taken, so that the pass button shows its countdown rather than "OPEN".
constexpr char kPlayer[] = R"({"level": 45, "freeSeasonalPassCollectedIndexes": [0]})";

class ShippedSeasons : public MenuTest {
protected:
    // The buttons show, and each counts down less than a hundred days.
    void ExpectBothSeasonsOpen(const std::string& when) {
        for (const char* button : {"SeasonalPass", "SeasonalTreasure"}) {
            ASSERT_TRUE(FindTappable(button)) << button << " at " << when;
            const std::string countdown = TextOf(button);
            std::smatch days;
            ASSERT_TRUE(std::regex_match(countdown, days, std::regex(R"((\d+)d \d+h|\d+h \d+m|\d+m \d+s)")))
                << button << " reads " << countdown << " at " << when;
            if (days[1].matched) EXPECT_LT(std::stoi(days[1]), 100) << button << " at " << when;
        }
    }
};

class ShippedSeasonsOnADay : public ShippedSeasons, public testing::WithParamInterface<DateTime> {};

TEST_P(ShippedSeasonsOnADay, ShowBothButtonsWithAShortCountdown) {
    StartQuietMenu({.record = kPlayer, .clock = GetParam()});
    ExpectBothSeasonsOpen(GetParam().ToString());
}

INSTANTIATE_TEST_SUITE_P(TwentyYears, ShippedSeasonsOnADay,
                         testing::Values(DateTime(2027, 1, 1), DateTime(2027, 3, 31, 23, 59, 59),
                                         DateTime(2028, 1, 2, 10), DateTime(2029, 2, 28, 12),
                                         DateTime(2031, 7, 15, 8), DateTime(2034, 12, 31, 23),
                                         DateTime(2038, 6, 1), DateTime(2042, 9, 30, 18),
                                         DateTime(2047, 12, 31, 22)));

TEST_F(ShippedSeasons, TheNextSeasonOpensWhileTheGameStaysOpen) {
    StartQuietMenu({.record = kPlayer, .clock = DateTime(2027, 3, 31, 22)});
    const std::string pass = SeasonalPassManager::GetSeasonalName();
    const std::string treasure = SeasonalTreasureManager::seasonalTreasureData->endDate;
    Clock::Advance(TimeSpan::FromHours(3));
    ReloadMenu();
    Wait(2);
    // The ended pass was settled and starts afresh, with stage 0's reward waiting again.
    EXPECT_EQ(TextOf("SeasonalPass"), "OPEN");
    EXPECT_THAT(TextOf("SeasonalTreasure"), testing::MatchesRegex("[0-9]+d [0-9]+h"));
    EXPECT_NE(SeasonalPassManager::GetSeasonalName(), pass);
    EXPECT_NE(SeasonalTreasureManager::seasonalTreasureData->endDate, treasure);
}

}  // namespace
}  // namespace Systems
