/*
 * Plays the first tutorial the way a newcomer would. The set-up accepts and waits for the goal
 * card; the tests then close the card's lesson, send two ducks and three donuts to the hole by
 * drag or tap, and follow the prompts on screen. Finishing or skipping must give the reward and
 * level 2 exactly once.
 */
#include "boosters/tutorials/first_play/new_tutorial_hexagon_manager.h"
#include "boosters/tutorials/first_play/new_tutorial_manager.h"
#include "boosters/tutorials/first_play/new_tutorial_picking.h"
#include "drive/heap_sight.h"
#include "economy/currencies/level_currencies.h"
#include "level/records/level_data.h"
#include "support/game_test.h"

namespace Systems {
namespace {

class FirstPlay : public GameTest {
protected:
    void SetUp() override {
        Start();
        UntilText("Accept");
        Tap("Accept");
        UntilText("goal card");
    }

    void CloseCardLesson() {
        Tap("CardLesson");
        Wait(0.5f);
    }

    static Vec2 PixelOf(std::string_view toy) {
        // Looked up afresh by name on each call, so "duck" leads to the remaining duck once the
        // first is gone.
        return Drive::PixelOf(Scenes::Current().Find(toy)->Position());
    }
    static Vec2 Hole() { return PixelOf("Hole"); }
};

TEST_F(FirstPlay, TeachesCardDragAndTapAndLeadsToLevelTwo) {
    const PlayerDataState before = Player();
    Tap(PixelOf("donut"));  // Only ends the card's lesson.
    UntilText("Drag the duck");
    Drag(PixelOf("duck"), Hole(), 1.2f);
    UntilText("the other one");
    Wait(1);
    Drag(PixelOf("duck"), Hole(), 0.3f);  // Into the trigger at the speed of a flick: it counts once.
    UntilText("tap a donut");
    for (int donut = 0; donut < 3; ++donut) {
        // Checked before each donut, so it must be the third that completes the tutorial.
        EXPECT_FALSE(Player().isTutorialCompleted);
        Wait(0.5f);
        Tap(PixelOf("donut"));
        Wait(0.6f);
    }

    EXPECT_TRUE(Player().isTutorialCompleted);
    EXPECT_EQ(Player().level, 2);
    EXPECT_EQ(Player().star, before.star + 1);
    // One coin for each of the two ducks and three donuts.
    EXPECT_EQ(Player().coin, before.coin + 5);
    UntilText("You are ready");
    Wait(1);
    Tap("Continue");
    UntilScene("Game");
    EXPECT_EQ(LevelData::currentLevelInfo->level, 2);
}

TEST_F(FirstPlay, WrongToysComeBackAndADroppedTargetCanBePickedAgain) {
    CloseCardLesson();
    // Done twice to show that a pig which came back can be taken again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap(PixelOf("pig"));
        Wait(0.2f);
        EXPECT_TRUE(Scenes::Current().Find("pig")->Get<PickableObject>()->isDetected);
        Wait(2);
    }
    EXPECT_EQ(CoinManager::displayedCoin, 0);
    EXPECT_TRUE(Shows("Drag the duck"));

    const DragHand& hand = *FindComponent<DragHand>();
    // A drop 60 pixels from its start, short of the hole, hides the hand, which must return within
    // two seconds.
    Drag(PixelOf("duck"), PixelOf("duck") + Vec2(0, -60), 0.6f);
    EXPECT_FALSE(hand.spriteRenderer->IsEnabled());
    Wait(2);
    EXPECT_TRUE(hand.spriteRenderer->IsEnabled());

    Tap(PixelOf("donut"));  // Any target will do, by any gesture.
    UntilText("the other one");
    Tap(PixelOf("duck"));
    UntilText("tap a donut");
}

TEST_F(FirstPlay, CompletesOnceEvenIfTheLastToyLandsAfterASkip) {
    CloseCardLesson();
    const int stars = Player().star;
    for (const char* toy : {"duck", "duck", "donut", "donut"}) {
        Tap(PixelOf(toy));
        Wait(1);
    }
    Tap(PixelOf("donut"));
    Tap("Skip");
    EXPECT_FALSE(FindTappable("Skip"));
    // Skips again by a direct call, since the button is gone; the star must still rise by just 1.
    NewTutorialSkipButton::SkipTutorial();
    UntilText("You are ready");
    EXPECT_EQ(Player().level, 2);
    EXPECT_EQ(Player().star, stars + 1);
    // The fifth toy was still on its way at the skip, so four coins are saved.
    EXPECT_EQ(CoinManager::savedTotalCoin, 4);
}

}  // namespace
}  // namespace Systems
