/*
 * Checks how lives are lost, bought and regained over time, where one life takes 20 minutes and
 * the usual most is 5. Most tests set the record, move the clock and reload the lives as a new run
 * would. Others let frames run, pause the game or use the popup. The record keeps the time from
 * which the current wait counts, and that time must stay right through reloads and clock changes.
 */
#include "boosters/unlimited/time_mechanic.h"
#include "core/navigation/navigation_controller.h"
#include "economy/currencies/exchanger.h"
#include "economy/lives/life_manager.h"
#include "engine/object/frame.h"
#include "support/game_test.h"

namespace Systems {
namespace {

void Pass(double minutes) {
    Clock::Advance(TimeSpan::FromMinutes(minutes));
}

// What a new run would find.
std::string AfterRestart() {
    // Brings the record up to date with the clock first; the text then shows the lives and the
    // time left to the next one.
    LifeManager::SetLifeProperties();
    return fmt::format("{} {}", Player().life, LifeManager::ShowLifeTimeInMinutes());
}

TEST(Lives, CatchUpWithTheTimeAway) {
    const struct {
        int lives;
        bool hasPass;
        double minutesAway;
        const char* expected;
    } cases[] = {
        {4, false, 25, "5 20:00"}, {3, false, 25, "4 15:00"},        {0, false, 19, "0 01:00"},
        {7, true, 21, "8 20:00"},  {0, false, 5'000'000, "5 20:00"}, {3, false, -600, "3 20:00"},
    };
    for (const auto& [lives, hasPass, minutesAway, expected] : cases) {
        Player().life = lives;
        Player().seasonalPassIAPActivation = hasPass;
        Player().lifeUpdateTime = Clock::UtcNow().ToString();
        Pass(minutesAway);
        EXPECT_EQ(AfterRestart(), expected) << minutesAway;
        // The first reload must store what it granted; otherwise the same time away would pay
        // again.
        EXPECT_EQ(AfterRestart(), expected) << "A second restart changed it: " << minutesAway;
    }
    Pass(20);
    EXPECT_EQ(AfterRestart(), "4 20:00") << "Lives have to come back under the clock that was set back";
    // A time that can't be read costs no lives and starts a full wait.
    Player().lifeUpdateTime = "some day";
    EXPECT_EQ(AfterRestart(), "4 20:00");
}

TEST(Lives, TimeAtFullLivesDoesNotCountAndTimeWaitedIsNeverLost) {
    Player().lifeUpdateTime = Clock::UtcNow().ToString();
    Pass(90);
    LifeManager::DecrementLife();
    LifeManager::DecrementLife();
    // The 90 minutes at full lives count for nothing: the wait starts with the first life lost.
    EXPECT_EQ(AfterRestart(), "3 20:00");
    Pass(12);
    EXPECT_EQ(AfterRestart(), "3 08:00");
    LifeManager::DecrementLife();
    LifeManager::IncrementLife(1, false);
    // Losing and regaining a life in the middle of a wait keeps the 12 minutes already waited.
    EXPECT_EQ(AfterRestart(), "3 08:00");
}

TEST(Lives, TheTimerRunsOnFramesAndThroughPauses) {
    Player().life = 1;
    Pass(19.5);
    Scenes::Persistent().Add<LifeManager>();
    // 19.5 minutes have passed, so the life is due after 30 s of frames.
    Frame::RunFor(31);
    EXPECT_EQ(Player().life, 2);
    // Going back five hours during a pause changes nothing. The 41 minutes after it give two
    // lives, counted from the clock as set back.
    for (const auto& [minutes, lives] : {std::pair{-300, 2}, {41, 4}}) {
        Frame::SetPaused(true);
        Pass(minutes);
        Frame::SetPaused(false);
        EXPECT_EQ(Player().life, lives);
    }
}

TEST(Lives, StayWithinTheirBounds) {
    Player().extraLife = 8;
    LifeManager::SpendExtraLife();
    // With lives already full, neither the extra life nor the 500 coins are spent, though the
    // refill reports success.
    EXPECT_TRUE(MonoExchanger::RefillLifeInGame({.cost = 500, .amount = 5}));
    EXPECT_EQ(Player().extraLife, 8);
    EXPECT_EQ(Player().coin, 900);

    // Setting the count stops at 10, while a reward may go past it. A later set must not cut the
    // 13 back to 10.
    LifeManager::SetExtraLivesCount(12);
    EXPECT_EQ(Player().extraLife, 10);
    LifeManager::RewardExtraLife(3);
    LifeManager::SetExtraLivesCount(14);
    EXPECT_EQ(Player().extraLife, 13);

    TimeMechanic::IncreaseInfiniteLife(1);
    LifeManager::DecrementLife();
    EXPECT_EQ(Player().life, 5);
    // Ends the minute of unlimited lives, during which a loss cost nothing. Seven losses from 5
    // must then stop at 0.
    Pass(1);
    for (int i = 0; i < 7; ++i) LifeManager::DecrementLife();
    EXPECT_EQ(Player().life, 0);
}

using LivesPopup = GameTest;

TEST_F(LivesPopup, SellsARefillAndSendsThePoorToTheShop) {
    StartInMenu({.record = R"({"life": 1, "extraLife": 1, "coin": 500})"});
    Tap("AddLife");
    Wait(1);
    Tap("Extra Life");
    EXPECT_EQ(Player().life, 2);
    EXPECT_EQ(Player().extraLife, 0);
    Tap("Refill");
    EXPECT_EQ(Player().life, 5);
    EXPECT_EQ(Player().coin, 0);
    EXPECT_TRUE(Shows("FULL"));

    LifeManager::DecrementLife();
    Tap("AddLife");
    Wait(1);
    // The first refill took the last 500 coins, so this one must leave the lives at 4 and open the
    // shop.
    Tap("Refill");
    Wait(1);
    EXPECT_EQ(Player().life, 4);
    EXPECT_EQ(NavigationController::Instance()->CurrentPanelIndex(), MenuPage::kShop);
    EXPECT_TRUE(FindTappable("FREE"));
}

}  // namespace
}  // namespace Systems
