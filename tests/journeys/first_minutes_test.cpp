// A new player's first minutes, by pointer alone: consent, the first-play tutorial, a won level, its rewards
// flying into the menu, the first task, a lost level continued with coins and given up, and a restart that
// keeps it all.
#include <cstdlib>

#include "drive/auto_player.h"
#include "drive/heap_sight.h"
#include "level/hud/level_timer_ui.h"
#include "level/records/level_data.h"
#include "level/state/game_manager.h"
#include "meta/maps/meta_map_spawner.h"
#include "meta/menu_test.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"

namespace Systems {
namespace {

using testing::HasSubstr;

// The data folder outlives the game run by the test, so a second process can be started on it and
// must find what the first one saved.
class FirstMinutes : public MenuTest {
protected:
    // Where STACKMOOR_SHOTS names a folder, each step leaves a picture there for a person to look at.
    void Look(std::string_view step) {
        // Without the variable no picture is taken or counted. The count is raised before it is
        // used, so the first picture is 01-consent.png and the folder sorts in the order of the
        // journey.
        if (const char* folder = std::getenv("STACKMOOR_SHOTS")) {
            Shot(std::filesystem::path(folder) / fmt::format("{:02}-{}.png", ++shots, step));
        }
    }

    // The object must be in the current scene, since the result of Find is used at once, and the
    // pixel holds for the moment of the call.
    static Vec2 PixelOf(std::string_view name) {
        return Drive::PixelOf(Scenes::Current().Find(name)->Position());
    }

    // Counts the items whose object is active, so a building not yet bought is left out. A map
    // must have been spawned before the call.
    static int Built() {
        return std::ranges::count_if(MetaMapSpawner::SpawnedMetaMap->GetAllItems(),
                                     [](const auto& item) { return item->object.IsActive(); });
    }

    void PlayTheTutorial() {
        UntilText("goal card");
        Look("tutorial-card");
        Tap("CardLesson");
        UntilText("Drag the duck");
        Look("tutorial-drag");
        // Both ducks go by one name, so each drag looks it up afresh, and the second waits until
        // the lesson asks for the other one.
        Drag(PixelOf("duck"), PixelOf("Hole"), 1.2f);
        UntilText("the other one");
        Wait(1);
        Drag(PixelOf("duck"), PixelOf("Hole"), 1.2f);
        UntilText("tap a donut");
        Look("tutorial-tap");
        for (int donut = 0; donut < 3; ++donut) {
            Wait(0.5f);
            // The donut is looked up again on each pass, after the wait, so the tap does not go to
            // a position kept from the tap before.
            Tap(PixelOf("donut"));
            Wait(0.6f);
        }
        UntilText("You are ready");
        Look("tutorial-done");
    }

    const std::filesystem::path folder = DataFolder::File("player");
    int shots = 0;
};

TEST_F(FirstMinutes, FromTheConsentToARestartThatKeepsEverything) {
    Start({.data = folder.string()});
    UntilText("Accept");
    Look("consent");
    Wait(1);
    Tap("Accept");
    PlayTheTutorial();
    Tap("Continue");

    UntilScene("Game");
    Wait(3);
    Look("level-2");
    ASSERT_EQ(LevelData::currentLevelInfo->level, 2);
    ASSERT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
    UntilText("Well Done!");
    Wait(3);
    Look("level-2-won");
    // Read while the win card is still up and compared with the menu's counter after the flight,
    // so the flying coins must end on exactly the recorded sum.
    const int coinsAfterWin = Player().coin;
    Press({"Continue"});

    UntilScene("Menu");
    Wait(0.4f);
    Look("menu-rewards-flying");
    UntilStartIsOver();
    Wait(2);
    Look("menu-idle");
    EXPECT_EQ(Player().level, 3);
    EXPECT_EQ(TextOf("Coins"), std::to_string(coinsAfterWin));

    const int stars = Player().star;
    Press({"TASKS"});
    Look("tasks");
    Press({"Task"});
    Wait(3);
    Look("first-building");
    EXPECT_EQ(Built(), 1);
    EXPECT_LT(Player().star, stars);
    Press({"close"});

    Press({"Play"});
    UntilScene("Game");
    UntilText("New Booster!");
    Look("level-3-new-booster");
    Press({"TryBooster"});
    Wait(2);
    Look("level-3");
    const int coinsBeforeLoss = Player().coin;
    // Nobody plays level 3, so its own time has to run out before the offer comes.
    Until([this] { return Shows("+30 sec"); }, "the offer of more time", 120);
    Wait(1);
    Look("time-up");
    Press({"Play On"});
    EXPECT_LT(Player().coin, coinsBeforeLoss);
    EXPECT_EQ(GameManager::state, GameState::Run);
    // The clock runs again as soon as the level is continued, so a second of tolerance is left on
    // the thirty that were bought.
    EXPECT_NEAR(LevelTimerUI::Instance()->timer->TimeValue(), 30, 1);
    Look("continued");

    Until([] { return GameManager::state == GameState::Lose; }, "the second loss", 40);
    Press({"Give Up", "Quit", "Quit"});
    UntilText("Level Failed");
    Look("failed");
    Press({"close"});
    UntilScene("Menu");
    Wait(1);
    Look("menu-after-loss");

    // A copy, taken before Close, so the second process is compared with the state in which this
    // one ended.
    const PlayerDataState kept = Player();
    Close();

    // The script taps nothing: it waits for the menu, then prints the record and the screen for
    // the checks below.
    const DriveOutcome again = StartAgain(folder, "", "until scene Menu\nrecord\nscreen\n");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_THAT(again.output, HasSubstr(fmt::format(R"("level":{})", kept.level)));
    EXPECT_THAT(again.output, HasSubstr(fmt::format(R"("coin":{})", kept.coin)));
    EXPECT_THAT(again.output, HasSubstr(fmt::format(R"("star":{})", kept.star)));
    EXPECT_THAT(again.output, HasSubstr(fmt::format(R"("life":{})", kept.life)));
    EXPECT_THAT(again.output, HasSubstr(R"("isTutorialCompleted":true)"));
    EXPECT_THAT(again.output, HasSubstr(R"("scene":"Menu")")) << "No consent or tutorial a second time";
}

}  // namespace
}  // namespace Systems
