/*
 * Checks three small widgets by running frames and looking at what a player would notice. They
 * cover callbacks of replaced animations, a hint that hides itself after a delay, and a timer text
 * that changes colour when time runs short. The last one needs a timer and a text on the same
 * object.
 */
#include "core/widgets/widgets.h"

#include <gmock/gmock.h>

#include "core/timer/flashing_timer_text.h"
#include "core/widgets/spine_animations.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"

namespace Systems {
namespace {

TEST(BaseSpineAnimation, ASecondPlayReplacesTheFirstOnesActions) {
    Object& nubo = Scenes::Current().AddChild("Nubo", Place::Sized(400, 400));
    auto& animation = nubo.Add<BaseSpineAnimation>(nubo.Add<Rig>("rigs/nubo"), "happy_jump");
    std::string heard;
    animation.PlayEvent([&] { heard += "first "; }, false);
    animation.PlayEventWithEvent(
        nullptr, [&] { heard += "second "; }, nullptr, false);
    animation.PlayEvent([&] { heard += "third "; }, false);
    Frame::RunFor(3);
    // The replaced plays must stay silent even after three seconds, or their actions would run on
    // top of the newest one's.
    EXPECT_EQ(heard, "third ");
}

TEST(DisableAfterAWhile, StaysHiddenWhenItsParentComesBackAndWaitsAfreshWhenShown) {
    Object& parent = Scenes::Current().AddChild("Parent");
    Object& hint = parent.AddChild("Hint").Add<DisableAfterAWhile>(1).object;
    // Stops short of the one-second delay, so it is the parent's switch off and on that hides the
    // hint, not the delay.
    Frame::RunFor(0.8f);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(hint.IsActive());

    hint.SetActive(true);
    // A wait that kept the earlier 0.8 s would end after 0.2 s here; a fresh one ends between 0.8
    // s and 1.1 s.
    Frame::RunFor(0.8f);
    EXPECT_TRUE(hint.IsActive());
    Frame::RunFor(0.3f);
    EXPECT_FALSE(hint.IsActive());
}

TEST(FlashingTimerText, FlashesOnlyWhileTimeIsShort) {
    Timer& timer = Scenes::Current().AddChild("Clock").Add<Timer>();
    Text& text = timer.object.Add<Text>();
    timer.object.Add<FlashingTimerText>().flashingText = text;
    const auto flashesWithin = [&](int frames) {
        bool flashed = false;
        for (; frames > 0; --frames) {
            Frame::Run(1.0f / 60);
            // Looks at the colour after every frame, as the text may be white again by the end.
            flashed |= text.color != kWhite;
        }
        return flashed;
    };

    timer.SetTime(32.5).StartTimer();
    // 150 frames are 2.5 s and bring 32.5 down to 30; the next 60 frames go below 30, where
    // flashing must show.
    EXPECT_FALSE(flashesWithin(150));
    EXPECT_TRUE(flashesWithin(60));
    timer.IncreaseTime(10, 100);
    // Gives the increase time to finish before the colour is watched again.
    Frame::RunFor(0.2f);
    EXPECT_FALSE(flashesWithin(120));
}

}  // namespace
}  // namespace Systems
