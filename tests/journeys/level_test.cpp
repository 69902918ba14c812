// Winning, losing, continuing, pausing, quitting and restarting a level, by pointer alone.
#include "core/panels/ui_manager.h"
#include "drive/auto_player.h"
#include "level/ending/new_pack.h"
#include "level/hud/level_timer_ui.h"
#include "level/level_fixture.h"

namespace Systems {
namespace {

using namespace testing;

class LevelJourney : public LevelPlayTest {
protected:
    // The heap is the same small one for each test, so levels differ in their time and difficulty
    // alone.
    static LevelInfo Level(float seconds, LevelDifficulty diff = LevelDifficulty::EASY) {
        LevelInfo level = Heap(2, 2, 2, {2});
        level.time = seconds;
        level.diff = diff;
        return level;
    }

    static double TimeLeft() { return LevelTimerUI::Instance()->timer->TimeValue(); }

    // One parameter of each level_finish event since the last call: by default its result.
    std::vector<std::string> Results(const char* param = "result") {
        // The events are taken in the order they were reported, so a test can check several
        // finishes as a sequence. Other events are passed over.
        std::vector<std::string> results;
        const Json events = Command("events")["events"];
        for (const Json& event : events.AsArray()) {
            if (event["name"] == "level_finish") results.push_back(event["params"][param].AsString());
        }
        return results;
    }
};

// Runs its tests once for each value of the enum, so a new difficulty is covered without a change
// here.
class EveryDifficulty : public LevelJourney, public WithParamInterface<LevelDifficulty> {};

TEST_P(EveryDifficulty, IsLostContinuedAndWon) {
    // Five seconds that nobody plays: the level is lost by its own clock.
    Enter(Level(5, GetParam()), {.record = R"({"level": 2, "coin": 1000})"});
    UntilText("+30 sec");
    EXPECT_EQ(Shows("HARD"), GetParam() != LevelDifficulty::EASY);
    // Giving up is begun and taken back with Stay, which must lead to the same offer again.
    // Playing on then costs 300 of the 1000 coins.
    Press({"Give Up", "Quit", "Stay", "Play On"});
    EXPECT_EQ(Player().coin, 700);
    EXPECT_NEAR(TimeLeft(), 30, 1);

    ASSERT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
    // The level had 5 seconds of its own and 30 bought ones, so with 20 left, 15 have passed.
    EXPECT_NEAR(LevelTimerUI::GetTimePassed(), 35 - TimeLeft(), 0.01);
    UntilText("Well Done!");
    Wait(4);
    // The card must show the time left, as in 0:07 for seven seconds, and the coins won, which are
    // those above the 700 left after the continue.
    EXPECT_THAT(Texts(),
                IsSupersetOf({fmt::format("0:{:02}", int(TimeLeft())), std::to_string(Player().coin - 700)}));
    EXPECT_GT(Player().coin - 700, LevelDifficultyBank::GetCoinsFromDiff(GetParam()));
    Press({"Continue"});
    UntilScene("Menu");
    EXPECT_EQ(Player().level, 3);
    EXPECT_EQ(Player().life, 5);
}

TEST_P(EveryDifficulty, IsPausedRestartedAndQuit) {
    Enter(Level(100, GetParam()), {.record = R"({"level": 2})"});
    Press({"pause", "music", "Home"});
    EXPECT_EQ(Player().music, 0);
    const double paused = TimeLeft();
    Wait(2);
    // Compared exactly, without tolerance: a paused clock must not move at all.
    EXPECT_EQ(TimeLeft(), paused);
    // Backs out of both questions and then out of the pause itself. The clock must have run on in
    // between, as the next check shows.
    Press({"Stay", "pause", "Restart", "Restart", "Stay", "pause", "Continue"});
    EXPECT_LT(TimeLeft(), paused);

    Press({"pause", "Restart", "Restart", "Restart", "Try Again"});
    UntilScene("Game");
    // The numbers fit a life taken whenever a level begins: 5, then 4 for the first and 3 for the
    // second. Quitting afterwards takes no other, so the count below is still 3.
    EXPECT_EQ(Player().life, 3);
    Press({"pause", "Home", "Quit", "Quit", "close"});
    UntilScene("Menu");
    EXPECT_EQ(Player().life, 3);
    EXPECT_THAT(Results(), ElementsAre("restart", "leave"));
}

// A level file may hold a difficulty the game does not know: it is played, paid and reported as an easy one.
TEST_F(LevelJourney, AnUnknownDifficultyIsPlayedAndReportedAsEasy) {
    Enter(Level(100, LevelDifficulty(7)), {.record = R"({"level": 2})"});
    EXPECT_FALSE(Shows("HARD"));
    Press({"pause", "Home", "Quit", "Quit", "close"});
    UntilScene("Menu");
    EXPECT_THAT(Results("level_diff"), ElementsAre("EASY"));
}

INSTANTIATE_TEST_SUITE_P(LevelJourney, EveryDifficulty, ValuesIn(EnumValues<LevelDifficulty>()),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_F(LevelJourney, TheOffersRiseUntilTheyAreUsedUp) {
    Enter(Level(5),
          {.record = R"({"level": 2, "coin": 100})",
           .config = R"({"ExtraTimeConfig": [{"costCoin": 10, "time": 1}, {"costCoin": 20, "time": 2}]})"});
    // The first offer costs 10 coins and the second 20, which leaves 70 of 100. Their one and two
    // seconds run out unplayed, and the third loss finds no offer left.
    Press({"Play On", "Play On"});
    UntilText("Level Failed");
    EXPECT_EQ(Player().coin, 70);
}

TEST_F(LevelJourney, WithoutOffersALossIsFinal) {
    Enter(Level(5), {.config = R"({"ExtraTimeConfig": []})"});
    UntilText("Level Failed");
}

TEST_F(LevelJourney, WithoutCoinsOrLivesNothingIsGivenAway) {
    Enter(Level(5), {.record = R"({"level": 2, "coin": 0, "life": 1})"});
    // With no coins, Play On leads to the shop, and closing that leads back to the loss, from
    // which the player can still give up.
    Press({"Play On", "Shop", "close", "Continue", "Give Up", "Quit", "Quit"});
    // One finish is reported, however many panels were opened on the way.
    EXPECT_THAT(Results(), ElementsAre("lose"));
    Press({"Try Again", "Refill", "close", "close"});
    EXPECT_TRUE(Shows("Level Failed"));
    EXPECT_EQ(Player().life, 0);

    Player().extraLife = 1;
    Press({"Try Again", "Extra Life"});
    UntilScene("Game");
    EXPECT_EQ(GameManager::state, GameState::Run);
    // The sum is checked because the retry is paid with the extra life, while the ordinary ones
    // are already at zero.
    EXPECT_EQ(Player().life + Player().extraLife, 0);
}

TEST_F(LevelJourney, APurchaseRetriesWhatTheCoinsWereWantedFor) {
    // Stands in for a purchase. The coins are added before the success popup is closed, because
    // closing it tries the wanted action again with the coins then owned.
    const auto buy = [&](int coins) {
        Press({"Shop"});
        Player().coin += coins;
        UIManager::Instance()->ShowUIPopupState(PopupPage::Successful);
        Press({"close"});
    };
    Enter(Level(5), {.record = R"({"level": 2, "coin": 0, "life": 1})"});
    Press({"Play On"});
    // 100 coins do not pay for the continue, which costs 300. With 200 more it goes through by
    // itself and leaves none.
    buy(100);
    EXPECT_EQ(GameManager::state, GameState::Lose);
    buy(200);
    EXPECT_EQ(GameManager::state, GameState::Run);
    EXPECT_EQ(Player().coin, 0);

    Press({"pause", "Home", "Quit", "Quit", "Try Again", "Refill"});
    buy(1);
    EXPECT_TRUE(Shows("More Lives")) << "Still too few for a refill";
    Press({"Refill"});
    buy(5000);
    UntilScene("Game");
    // The refill brings the lives to five, and the level that starts at once takes one.
    EXPECT_EQ(Player().life, 4);
}

TEST_F(LevelJourney, TheBackgroundPausesOnceAndAWinClosesThePanel) {
    Enter(Level(100));
    for (int i = 0; i < 2; ++i) {
        Pause();
        Resume();
        Wait(0.3f);
    }
    EXPECT_THAT(Texts(), Contains("Paused").Times(1));
    // The win is forced while the pause panel is still open, and the panel must be gone one step
    // later.
    GameManager::UpdateGameState(GameState::Win);
    Step();
    EXPECT_FALSE(Shows("Paused"));
    UntilText("Well Done!");
}

TEST_F(LevelJourney, ANewPackShowsTheToysThatExistAndFit) {
    // Twelve names, of which the first is no toy. The eleven that remain are more than the panel
    // has room for, so it shows nine.
    std::vector<std::string> names(12, Toy(0));
    names[0] = "no such toy";
    Enter(Level(100), {.record = R"({"level": 4})",
                       .config = Json::Object({{"NewPack02", Json::Object({{"4", ToJson(names)}})}}).Dump()});
    Drive::PlayLevel(*this);
    Press({"Continue"});
    UntilText("New Toys!");
    Wait(2);
    EXPECT_THAT(FindComponent<NewPack>()->object.GetAllInChildren<CollectableObject>(), SizeIs(9));
    Press({"Continue"});
    UntilScene("Menu");
}

}  // namespace
}  // namespace Systems
