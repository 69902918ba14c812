// The widgets and developer aids that have rules of their own.
#include "core/record/data_manager.h"
#include "economy/adverts/reward_manager.h"
#include "engine/object/frame.h"
#include "events/balloon_race/balloon_race_layout.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "kit/kit.h"
#include "meta/animation/reward_pop.h"
#include "meta/developer/frame_tools.h"
#include "meta/developer/test_buttons.h"
#include "meta/menu_test.h"
#include "meta/widgets/coin_widgets.h"
#include "meta/widgets/layout_generator.h"
#include "platform/device/clock.h"

namespace Systems {
namespace {

class MenuWidgets : public MenuTest {
protected:
    void SetUp() override { StartQuietMenu(); }
    static Object& Show(const Layout& layout) {
        return Build(*Scenes::Current().Find("Popups"), "Sample", layout);
    }
};

// Three coins share 100, and 100 / 3 is 33 with 1 left over. The first arrival takes the label
// from 900 to 933, and the last has to land on the saved 1000 instead of 999.
TEST_F(MenuWidgets, ACoinBarEndsOnTheSavedCoinsWhateverTheRemainder) {
    RewardInfoFromConfig::rewardConfigData[RewardType::RewardBannerCoin].amount = 100;
    const Object& bar = Show([](Object& root) {
        auto& coins = root.Add<CoinBarPopup>();
        coins.coinText = Kit::Label(root, Place::Sized(200, 80), "");
        coins.freeCoinObj = {"Coin", [](Object&) {}};
        // Coins start and end at the same object, as only the counting matters here.
        coins.coinSpawnTarget = coins.coinTarget = root;
        coins.spawnAmount = 3;
    });
    // The bar is built before the coins are added, so it begins at the old amount and has
    // something to count up.
    DataManager::AddToPlayerState(PlayerDataType::coin, 100);
    Wait(0.55f);
    EXPECT_EQ(TextOf(bar.name), "933");
    Wait(1);
    EXPECT_EQ(TextOf(bar.name), "1000");
}

TEST_F(MenuWidgets, ARewardPopsAndLeavesOnlyItsParticles) {
    Object& spawn = Show([](Object& root) {
        Kit::Icon(root, Place::Centre({200, 0}, {100, 100}), "icons/gem");
        Kit::Label(root, Place::Sized(200, 80), "");
        Kit::StarBurst(root);
    });
    EventAnimations::Instance()->PlayEventAnimation(spawn, 3);
    Wait(0.4f);
    EXPECT_TRUE(Shows("+3"));
    Wait(1.5f);
    // The icon and the label are gone by now, and the one graphic left belongs to the star burst,
    // which may finish by itself.
    EXPECT_EQ(spawn.GetAllInChildren<Graphic>().size(), 1u);
}

// The tiles come from the layout data, one for each entry, and report a purchase through the event
// instead of carrying it out. That lets the test see which entry a button stands for.
TEST_F(MenuWidgets, TheGeneratorMakesATileForEachEntryAndScalesItsPicture) {
    std::vector<std::string> sold;
    Object& grid = Show([&](Object& root) {
        root.SetPlace(Place::Sized(1000, 600));
        auto& generator = root.Add<LayoutGenerator>();
        generator.layoutItemType = LayoutItemType::layoutItemPurchasable;
        generator.layoutParent = root.Add<Grid>(Cells{.size = {120, 120}, .spacing = {120, 120}});
        generator.dataPath = "layouts/booster_tiles";
        generator.customFramePath = "ui/";
        generator.customImagePath = "icons/";
        generator.PurchaseItem.Subscribe(
            root, [&](const PurchasableItem& item) { sold.push_back(item.rewardData.reward_currency); });
    });
    // The generator builds its tiles when a frame runs, not when it is added, so there is nothing
    // to count before this step.
    Step();
    ASSERT_EQ(grid.Children().size(), 2u);
    EXPECT_EQ(grid.Find("Item Image")->Size(), Vec2(70));
    // Clicking the second tile must sell the second entry; a handler bound to the wrong item would
    // put another name in the list.
    grid.Children()[1]->Find("Item Button")->Get<Button>()->Click();
    EXPECT_THAT(sold, testing::ElementsAre("magnet"));
}

// The same layout is built twice, first with the developer aids on and then with them off. The
// letter in 12a3 is dropped, which leaves 123.
TEST_F(MenuWidgets, TheLevelButtonTakesDigitsAndIsHiddenFromPlayers) {
    const Layout layout = [](Object& root) {
        InputField& input = Kit::InputBox(root, Place::Centre({0, 200}, {400, 110}), "", 10);
        Kit::TextButton(root, Place::Sized(300, 120), "Set").object.Add<SetLevelButton>(input);
        // Typed characters go to the focused field, so without this the input would stay empty.
        input.Focus();
    };
    Object& sample = Show(layout);
    Type("12a3");
    Tap("Set");
    EXPECT_EQ(Player().level, 123);

    // The first button must go before the second is built, or the search below would find the old
    // one.
    Destroy(sample);
    areDeveloperAidsOn = false;
    Show(layout);
    Step();
    EXPECT_FALSE(FindTappable("Set"));
}

TEST_F(MenuWidgets, TheRaceButtonsAgeTheStageAndLiftThePlayerToItsTarget) {
    // The race keeps its start to the second: it begins on a whole one, however many frames came before.
    const int64_t now = Clock::UtcNow().Ticks();
    // This moves the clock to the next whole second: 12.3 s becomes 12 + 1 = 13 s, and an exact 12
    // s also becomes 13 s, so time never steps back. It must come before the race starts, because
    // the start time is taken from this clock.
    Clock::SetUtc(DateTime(now - now % kTicksPerSecond + kTicksPerSecond));
    BalloonRaceManager::StartBalloonRace();
    Show([](Object& root) {
        Kit::TextButton(root, Place::Centre({0, 200}, {300, 120}), "Older")
            .object.Add<BtnBalloonRaceNPCTest>();
        Kit::TextButton(root, Place::Centre({0, -200}, {300, 120}), "Up")
            .object.Add<BtnBalloonRaceTestLeagueUp>();
    });
    Tap("Older");
    Tap("Older");
    EXPECT_TRUE(Shows("02.00"));
    // Ageing the stage changes only its time; the stage is completed by the moves that the other
    // button adds.
    EXPECT_FALSE(BalloonRaceManager::IsStageCompleted());
    Tap("Up");
    EXPECT_EQ(BalloonRaceManager::GetPlayerMoveCount(kPlayerRacer),
              BalloonRaceManager::GetCurrentStageTarget());
    EXPECT_TRUE(BalloonRaceManager::IsStageCompleted());
}

TEST_F(MenuWidgets, TheLeagueUpButtonShowsTheBadgeWhoseIndexWasTyped) {
    Show([](Object& root) {
        InputField& input = Kit::InputBox(root, Place::Centre({0, 200}, {400, 110}), "", 10);
        // The button receives both the field to read the index from and the template of the popup
        // to build, so it depends on no other part of the race screen.
        Kit::TextButton(root, Place::Sized(300, 120), "LeagueUp")
            .object.Add<BtnBalloonRaceLeagueUpTest>(input, Template{"LeagueUp", LeagueUpLayout});
        input.Focus();
    });
    Type("3");
    // Enter ends the editing before the button reads the field.
    PressKey("Enter");
    Tap("LeagueUp");
    Wait(0.1f);
    EXPECT_TRUE(Shows("Wood II"));
}

TEST(FrameCounter, ShowsTheFramesOfTheSecondThatEnded) {
    // This test runs without the menu fixture, so it switches on the developer aids itself.
    areDeveloperAidsOn = true;
    Text& label = Kit::Label(Scenes::Current().AddChild("Counter"), Place::Sized(200, 80), "");
    label.object.Add<FrameCounter>(label);
    // Four frames of 0.25 s fill the first second, and the fifth belongs to the next. The label
    // shows the finished second, so it reads 4 and not 5.
    for (int frame = 0; frame < 5; ++frame) Frame::Run(0.25f);
    EXPECT_EQ(label.GetText(), "4fps");
}

// The frame of 0.09 s falls in the warm-up and must not be counted, or there would be 11 samples.
// The measured frames run from 0.10 s down to 0.01 s, so the median is right only if the samples
// are sorted first.
TEST(Profiler, SumsUpTheFramesAfterItsWarmUp) {
    areDeveloperAidsOn = true;
    auto& profiler = Scenes::Current().AddChild("Profiler").Add<PerformanceProfiler>();
    profiler.Initialize(1);
    Frame::Run(0.09f);
    profiler.Finish();
    for (int frame = 10; frame >= 1; --frame) Frame::Run(0.01f * frame);
    profiler.Finish();
    const auto data = profiler.GetDataSnapshot();
    EXPECT_EQ(data.totalSamples, 10);
    EXPECT_NEAR(data.meanFrameTime, 0.055f, 1e-5f);
    // With ten samples the median is the upper of the two middle values, 0.06, and not their
    // average of 0.055.
    EXPECT_NEAR(data.medianFrameTime, 0.06f, 1e-5f);
    // The deviation divides by the number of samples: the squared distances average 8.25 in units
    // of 0.01 s, and the root is 2.872. Dividing by nine would give about 0.0303, outside the
    // tolerance.
    EXPECT_NEAR(data.frameTimeStdDev, 0.02872f, 1e-4f);
}

}  // namespace
}  // namespace Systems
