/*
 * Drives a timer through simulated frames and checks its text, its events and its remaining time.
 * The tests get a fresh timer object from one helper, set a time, start it and let the frame loop
 * count it down. Pauses, a time freezer and increases are then laid over that countdown.
 */
#include "core/timer/timer.h"

#include <gmock/gmock.h>

#include "engine/object/frame.h"
#include "engine/object/scenes.h"

namespace Systems {
namespace {

Timer& NewTimer() {
    return Scenes::Current().AddChild("Timer").Add<Timer>();
}

struct Freezer : Component, ITimeFreezer {
    bool IsTimeFrozen() const override { return true; }
};

TEST(Timer, WritesEachFormat) {
    EXPECT_EQ(NewTimer().SetTime(65).TimeString(), "01:05");
    // 3725 s is 1 h 2 min 5 s; from an hour up the plain format shows hours and minutes and drops
    // the seconds.
    EXPECT_EQ(NewTimer().SetTime(3725).TimeString(), "01:02");
    EXPECT_EQ(NewTimer().ShowLetters().SetTime(3725).TimeString(), "01h 02m ");
    EXPECT_EQ(NewTimer().ShowLetters().SetTime(90'000).TimeString(), "01d 01h ");
    // 90'000 s is 25 hours, and this format leaves the whole day out, so one hour remains.
    EXPECT_EQ(NewTimer().DisplayFullHourTime().SetTime(90'000).FullHourTimeString(), "01:00:00");
    EXPECT_EQ(NewTimer().ShowLetters().DisplayDayHourMinute().SetTime(90'000).DayHourMinuteTimeString(),
              "1d 01h 00m");
}

TEST(Timer, ShowsEverySecondOnceAndEndsOnce) {
    Timer& timer = NewTimer();
    std::vector<std::string> shown;
    timer.TimeChanged.Subscribe(timer, [&] { shown.push_back(timer.TimeString()); });
    timer.TimerEnded.Subscribe(timer, [&] { shown.push_back("ended"); });
    timer.SetTime(3).StartTimer();
    // 300 frames of 0.0173 s make 5.19 s, well past the 3 s set, so a second "ended" would be
    // caught. The frame length does not divide a second evenly.
    for (int i = 0; i < 300; ++i) Frame::Run(0.0173f);
    EXPECT_THAT(shown, testing::ElementsAre("00:02", "00:01", "00:00", "ended"));
}

TEST(Timer, StandsStillWhilePausedOrFrozen) {
    Timer& timer = NewTimer().SetTime(10).StartTimer();
    timer.PauseTimer();
    Frame::RunFor(2);
    Freezer& freezer = timer.object.Add<Freezer>();
    timer.SetTimeFreezer(freezer).StartTimer();
    Frame::RunFor(2);
    EXPECT_EQ(timer.TimeValue(), 10);

    // No new start is needed: the timer was started while frozen and runs on once its freezer is
    // gone.
    Destroy(&freezer);
    Frame::RunFor(2);
    EXPECT_NEAR(timer.TimeValue(), 8, 0.05);
}

TEST(Timer, OverlappingIncreasesBothCountInFull) {
    Timer& timer = NewTimer().SetTime(5).StartTimer();
    timer.IncreaseTime(10, 20);
    Frame::RunFor(0.1f);
    timer.IncreaseTime(10, 20);
    Frame::RunFor(1.9f);
    // 5 + 10 + 10 is 25. Losing one increase would give about 14, and counting down through the
    // full two seconds would give 23; both fall outside the tolerance.
    EXPECT_NEAR(timer.TimeValue(), 24, 0.4);
}

}  // namespace
}  // namespace Systems
