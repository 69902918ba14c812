/*
 * Checks the pieces around the play: the mascot's moods, the question before leaving, the swipe
 * detector and the lucky bar's bands. The mascot and the question are tested in a running level
 * with a single toy. The detector needs only the menu and a canvas of its own, and the bar's bands
 * are checked without starting the game.
 */
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "level/hud/gesture_detector.h"
#include "level/hud/level_timer_ui.h"
#include "level/hud/lucky_bar.h"
#include "level/hud/nubo_in_game_animation_manager.h"
#include "level/level_fixture.h"
#include "level/panels/lose_panels.h"
#include "level/panels/panel_layouts.h"

namespace Systems {
namespace {

using namespace testing;

using Hud = LevelPlayTest;

TEST_F(Hud, NubosMoodFollowsThePlayAndThenTheClock) {
    Enter(Heap(1, 0, 1));
    auto& mascot = *FindComponent<NuboInGameAnimationManager>();
    // Waits for the running clip to end and returns the name of the one that follows it. The
    // subscription has to be cancelled, since its callback writes to a local variable of this
    // call.
    const auto nextClip = [&] {
        bool isOver = false;
        const auto watch = mascot.nuboAnimation->onComplete.Subscribe(App(), [&] { isOver = true; });
        Until([&] { return isOver; }, "the clip's end");
        watch.Cancel();
        return std::string(mascot.nuboAnimation->CurrentClip());
    };
    const auto collectAt = [&](double seconds) {
        // The clock is set before the mascot hears of the toy, because the same event makes it
        // happy, scared or sad depending on the seconds left.
        LevelTimerUI::Instance()->timer->SetTime(seconds).ForceUpdate();
        mascot.OnObjectDetectedByHexagon();
        return nextClip();
    };

    Wait(NuboInGameAnimationManager::MaxNoActionTime);
    EXPECT_THAT(nextClip(), StartsWith("bored"));
    EXPECT_THAT(collectAt(100), StartsWith("happy"));
    EXPECT_THAT(nextClip(), StartsWith("idle"));
    EXPECT_THAT(collectAt(14), StartsWith("scared"));
    EXPECT_THAT(collectAt(4), StartsWith("sad"));
    LevelTimerUI::Instance()->timer->SetTime(100);
    mascot.OnBoosterActivated();
    EXPECT_EQ(nextClip(), "booster");
}

TEST_F(Hud, AQuestionShowsAtMostSevenStakesThatHaveAPicture) {
    Enter(Heap(1, 0, 1));
    YouWillLosePanel& panel = OpenYouWillLosePanel(Leaving::Quit);
    // The unknown stake comes first, so it would show up as "x9" or use up one of the seven places
    // if it were not skipped. Eight known ones follow, one more than fits.
    std::vector<YouWillLosePanel::BoosterContent> stakes{{"no such thing", 9}};
    for (const char* type :
         {"LIFE", "star", "league-score", "magnifier", "gem", "balloon", "island-quest", "bomb"}) {
        stakes.push_back({type, 2});
    }
    panel.SetReward(stakes);
    EXPECT_THAT(Texts(), AllOf(Contains("x2").Times(7), Not(Contains("x9"))));
    EXPECT_THAT(panel.contentParent->Children(), SizeIs(3));
}

TEST_F(Hud, ASwipeIsToldOncePerDrag) {
    StartInMenu();
    Object& pad = Scenes::Persistent().AddChild("Pad");
    pad.Add<Canvas>(1000);
    pad.AddChild("Detector", Place::Fill()).Add<GestureDetector>();
    std::vector<SwipeDirection> swipes;
    GestureDetector::OnGestureDetected.Subscribe(App(), [&](SwipeDirection way) { swipes.push_back(way); });
    // The first drag goes 300 to the left and only 50 across, so the longer axis decides. The
    // second is Up because y falls from 700 to 300. The third, 100 in two seconds, tells nothing.
    Drag({400, 500}, {100, 450}, 0.1f);
    Drag({200, 700}, {250, 300}, 0.1f);
    Drag({200, 500}, {300, 500}, 2);
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Left, SwipeDirection::Up));
}

TEST(LuckyBar, PaysMostInTheMiddle) {
    // The values agree with bands of a seventh each: 1/7 itself still pays 2, and 0.15, just above
    // it, pays 3.
    const std::pair<float, int> bands[] = {{0, 2},    {1.0f / 7, 2}, {0.15f, 3}, {0.3f, 4},
                                           {0.5f, 5}, {0.7f, 4},     {1, 2}};
    for (const auto& [position, multiplier] : bands)
        EXPECT_EQ(Arrow::SelectMultiplier(position), multiplier) << position;
}

}  // namespace
}  // namespace Systems
