// The win streak, played by tapping: a lost level continued, a win that fills the streak and drops its
// boosters into the next level, quitting that level, the popup's first showing and the warning before a
// restart.
#include "core/panels/base_canvas.h"
#include "drive/auto_player.h"
#include "engine/base/build.h"
#include "engine/object/scenes.h"
#include "events/streak/streak_feature_manager.h"
#include "events/streak/streak_feature_panel.h"
#include "events/streak/streak_layout.h"
#include "level/level_fixture.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"

namespace Systems {
namespace {

// Nothing but the streak's popup greets the player after a win.
constexpr char kQuietPlayer[] = R"({"level": 30, "streak": 2, "coin": 1000, "showMetaTasksTutorial": true,
    "completedTaskCount": 1, "lastDailyRewardClaimDate": 2147483647, "levelChest": 99})";

class StreakJourney : public LevelPlayTest {
protected:
    void TapWhenReady(std::string_view control) {
        Until([&] { return FindTappable(control).has_value(); }, control, 20);
        Wait(0.3f);
        Tap(control);
    }

    int InHeap(std::string_view name) {
        const Json heap = Command("heap");
        return int(std::ranges::count_if(heap["objects"].AsArray(),
                                         [&](const Json& item) { return item["name"].AsString() == name; }));
    }
};

TEST_F(StreakJourney, ALossIsContinuedAWinFillsTheStreakItsBoostersFallAndQuittingCostsIt) {
    LevelInfo level = Heap(2, 2, 2, {2});
    level.time = 5;
    Enter(level, {.record = kQuietPlayer});
    UntilText("+30 sec");
    EXPECT_EQ(Player().streak, 0) << "the countdown ran out";
    TapWhenReady("Play On");
    EXPECT_EQ(Player().streak, 2);

    ASSERT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
    EXPECT_EQ(Player().streak, 3);
    TapWhenReady("Continue");
    UntilScene("Menu");
    TapWhenReady("Play");
    UntilText("3/3");
    EXPECT_TRUE(Shows("LEVEL 31"));
    TapWhenReady("Play");
    UntilScene("Game");
    Wait(3);
    EXPECT_EQ(InHeap("LightningBooster"), 3);
    EXPECT_EQ(InHeap("MushroomBooster"), 3);

    for (const char* step : {"pause", "Home", "Quit", "Quit"}) TapWhenReady(step);
    UntilText("x3");  // The boosters at stake.
    EXPECT_EQ(Player().streak, 3);
    TapWhenReady("Quit");
    TapWhenReady("close");
    UntilScene("Menu");
    EXPECT_EQ(Player().streak, 0);
    TapWhenReady("Play");
    UntilText("0/3");
}

TEST_F(StreakJourney, ThePopupExplainsTheStreakOnceFromItsLevelAndTellsWhenItUnlocks) {
    StartInMenu(
        {.record = R"({"level": 20, "showStreakTutorial": true, "lastDailyRewardClaimDate": 2147483647})"});
    TapWhenReady("Play");
    UntilText("Unlocks at");
    EXPECT_TRUE(Shows("level 25"));
    EXPECT_TRUE(Player().showStreakTutorial);
    TapWhenReady("close");

    Player().level = 25;
    LevelData::currentLevelInfo->diff = LevelDifficulty::EXTRAHARD;
    Scenes::Load(kMenuScene.index);
    Step();
    Step();
    TapWhenReady("Play");
    UntilText("Win levels in a row");
    EXPECT_FALSE(Player().showStreakTutorial);
    TapWhenReady("Continue");
    UntilText("0/3");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"+40", "x5"}));
    const auto badgeIsLifted = [&] {
        return FindComponent<StreakFeaturePanel>()->imgStreakIndicator->object.Get<Canvas>() != nullptr;
    };
    for (const bool isDeveloper : {false, true}) {
        areDeveloperAidsOn = isDeveloper;
        PressKey("Up");
        Wait(0.5f);
        EXPECT_EQ(Player().streak, isDeveloper ? 1 : 0) << "the keys are a developer's";
    }
    EXPECT_TRUE(badgeIsLifted()) << "the swelling badge is drawn over the popup's scenery";
    UntilText("1/3");
    Wait(1);
    EXPECT_FALSE(badgeIsLifted()) << "and back in its place once it has settled";
    TapWhenReady("info");
    UntilText("Win levels in a row");
    TapWhenReady("close");
    UntilText("1/3");
}

// Where a restart would cost the streak, the warning lists what is at stake; restarting anyway costs it.
TEST_F(StreakJourney, TheWarningBeforeARestartListsTheBoostersAndRestartingCostsTheStreak) {
    Enter(Heap(2, 2, 2), {.record = kQuietPlayer});
    Instantiate({"StreakFailPanel", [](Object& root) { StreakFailLayout(root, Leaving::Restart); }},
                BaseCanvas::Instance()->object);
    UntilText("You will lose your streak!");
    EXPECT_EQ(std::ranges::count(Texts(), "x2"), 2);
    TapWhenReady("Continue");
    Wait(1);
    EXPECT_FALSE(Shows("You will lose your streak!"));
    EXPECT_EQ(GameManager::state, GameState::Run);

    Instantiate({"StreakFailPanel", [](Object& root) { StreakFailLayout(root, Leaving::Restart); }},
                BaseCanvas::Instance()->object);
    TapWhenReady("Restart");
    EXPECT_EQ(Player().streak, 0);
    UntilScene("Game");
}

// The streak rises after the level has saved the record: closing the game on the win keeps it, and so does
// closing it in the middle of the next level.
TEST(StreakRestart, AWinJustBeforeTheGameClosesIsKept) {
    const std::string folder = DataFolder::File("player").string();
    const auto run = [&](std::vector<std::string> options, std::initializer_list<const char*> commands) {
        options.insert(options.begin(), {"--data", folder});
        DriverProcess game(std::move(options));
        for (const char* command : commands) EXPECT_TRUE(game.Run(command)["ok"].AsBool()) << command;
        return game.Run("record")["record"];
    };
    run({"--level", "30", "--record", R"({"streak": 1})"}, {"wait 3", "play", "until text Well Done"});
    run({"--level", "31"}, {"wait 3"});
    const Json record = run({"--skip-intro"}, {"until scene Menu"});
    EXPECT_EQ(record["streak"].AsInt(), 2);
    EXPECT_EQ(record["level"].AsInt(), 31);
}

}  // namespace
}  // namespace Systems
