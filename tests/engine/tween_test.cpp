/*
 * Runs tweens on one box through simulated frames and compares its position, its scale and the
 * order of callbacks with values worked out by hand. Slide makes linear moves along x, so the
 * expected place is simply distance times elapsed share, and Note makes callbacks that append a
 * word to the shared list. The tests cover loops, sequences, control calls, awaiting, and what is
 * left when a target dies.
 */
#include <gmock/gmock.h>

#include "engine/object/frame.h"
#include "engine/object/scenes.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct TweenTest : testing::Test {
    Object& box = Scenes::Current().AddChild("Box");
    std::vector<std::string> heard;

    Tween::Callback Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    Tween Slide(float to, float seconds) { return Tweens::LocalMoveX(box, to, seconds).Easing(Ease::Linear); }
    float X() const { return box.LocalPosition().x; }
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (int ease = 0; ease <= static_cast<int>(Ease::Flash); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            // A thousandth of the way may change the value by 0.05 at most, which lets steep
            // curves pass but not a jump. The loop ends at Flash, so a curve declared after it
            // would not be checked.
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.05f) << ease;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.005f);
}

TEST_F(TweenTest, LoopsOfEachKind) {
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 2, 8}, {Loop::Yoyo, 6, 0}, {Loop::Incremental, 10, 16}};
    for (const auto& [loop, inSecondLap, atEnd] : cases) {
        // Slide starts from where the box is, and the previous case left it elsewhere.
        box.SetLocalPosition(Vec3(0));
        const Tween tween = Slide(8, 1).Delay(0.5f).Loops(2, loop);
        // After the single delay of 0.5 and one lap, this is a quarter into the second: 2 of 8
        // units, so 2, 8 - 2 = 6 or 8 + 2 = 10.
        Frame::RunFor(1.75f);
        EXPECT_NEAR(X(), inSecondLap, 1e-3f);
        Frame::RunFor(0.75f);
        EXPECT_EQ(X(), atEnd);
        EXPECT_FALSE(tween.IsAlive());
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInsideOneLongFrame) {
    Tweens::Sequence(box)
        .Call(Note("first"))
        .Append(Slide(4, 0.05f).OnComplete(Note("there")))
        .Join(Tweens::Scale(box, 2, 0.05f))
        .Wait(0.02f)
        .Append(Slide(6, 0.05f).OnStart([&] { EXPECT_EQ(X(), 4); }))
        .Call(Note("last"))
        .Loops(2)
        .OnComplete(Note("done"));
    // A lap takes 0.05 + 0.02 + 0.05 = 0.12 seconds, so both fit into this one frame. The second
    // Slide must still find x at 4 in either lap.
    Frame::Run(0.3f);
    EXPECT_THAT(heard, ElementsAre("first", "there", "last", "first", "there", "last", "done"));
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, PauseRewindRestartCompleteAndKill) {
    // Kept lets the tween outlast its completion, which the Restart below needs.
    const Tween tween = Slide(10, 1).Kept().OnComplete(Note("complete")).OnKill(Note("kill"));
    Frame::RunFor(0.5f);
    tween.Pause();
    Frame::RunFor(1);
    EXPECT_NEAR(X(), 5, 1e-3f);
    tween.Complete();
    EXPECT_EQ(X(), 10);
    tween.Restart();
    EXPECT_EQ(X(), 0);
    Frame::RunFor(0.2f);
    Tweens::Kill(box);
    Frame::RunFor(1);
    // Kill stops the box where it is, 0.2 of the way to 10, and does not complete it.
    EXPECT_NEAR(X(), 2, 1e-3f);
    EXPECT_THAT(heard, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, FromAndSpeed) {
    // With SpeedBased the 3 is units per second, so 6 units take 2 seconds. From sets the box to 6
    // at once and runs back to where it was.
    Slide(6, 3).SpeedBased().From();
    EXPECT_EQ(X(), 6);
    Frame::RunFor(1);
    EXPECT_NEAR(X(), 3, 1e-3f);
}

// Both parameters are taken by value, as the coroutine still needs them after its caller has gone
// on.
Task<> AwaitThen(Tween tween, Tween::Callback next) {
    co_await tween;
    next();
}

TEST_F(TweenTest, GoesOnWhileHiddenAndDiesSilentlyWithItsTarget) {
    box.SetActive(false);
    // The returned Task is dropped here, yet the wait goes on to "arrived".
    AwaitThen(Slide(1, 0.1f), Note("arrived"));
    const Tween late = Slide(2, 1).Delay(0.1f).OnComplete(Note("complete")).OnKill(Note("kill"));
    const Task<> waiting = AwaitThen(late, Note("late"));
    // This sequence belongs to App(), not to the box: the step dies without its callback and the
    // sequence still goes on.
    Tweens::Sequence(App()).Append(Tweens::Scale(box, 3, 1).OnComplete(Note("step"))).Call(Note("went on"));
    Frame::RunFor(0.5f);
    Destroy(box);
    Frame::RunFor(1);
    late.Restart();
    EXPECT_THAT(heard, ElementsAre("arrived", "went on"));
    EXPECT_TRUE(waiting.IsCancelled());
}

TEST_F(TweenTest, OverlappingPunchesAndShakesEndAtRest) {
    for (int tap = 0; tap < 5; ++tap) {
        Tweens::PunchScale(box, 0.1f, 0.2f);
        Tweens::ShakePosition(box, 3, 0.5f);
        Frame::RunFor(0.07f);
        EXPECT_GT(box.LocalScale().x, 1.05f);
        EXPECT_NE(box.LocalPosition(), Vec3(0));
    }
    Frame::RunFor(1);
    // Exact equality catches a punch or shake that takes the displaced pose left by an earlier one
    // for its rest.
    EXPECT_EQ(box.LocalScale(), Vec3(1));
    EXPECT_EQ(box.LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, PathsAndJumpsPassTheirPoints) {
    Tweens::Path(box, {{5, 5, 0}, {10, 0, 0}}, 1).Easing(Ease::Linear);
    Frame::RunFor(0.5f);
    EXPECT_LT(glm::distance(box.Position(), Vec3(5, 5, 0)), 0.01f);
    Frame::RunFor(0.5f);
    Tweens::Jump(box, Vec3(0), 3, 1, 1);
    Frame::RunFor(0.5f);
    EXPECT_LT(glm::distance(box.Position(), Vec3(5, 3, 0)), 0.01f);
    Frame::RunFor(0.5f);
    EXPECT_EQ(box.Position(), Vec3(0));
}

}  // namespace
}  // namespace Engine
