/*
 * Puts a timeline at a given time. Seek turns the clock into a position after the delay, finishes
 * the laps passed on the way and shows the last one, either through the motion or by seeking the
 * steps, which are timelines themselves. Callbacks may seek, rewind or kill the same timeline, so
 * the loops check `_interruptions` and IsAlive before they go on.
 */
#include "engine/tween/timeline.h"

#include <limits>
#include <utility>

#include "engine/base/log.h"

namespace Engine {
namespace {

// Sums of frame times fall a hair short of the round figures they should reach.
constexpr double kSlack = 1e-5;

}  // namespace

// Without a duration the length is 0 even for kForever, so such a timeline completes at once.
double Timeline::Length() const {
    if (duration <= 0) return 0;
    return laps == kForever ? std::numeric_limits<double>::infinity() : duration * laps;
}

const Motion& Timeline::Begin() {
    if (source && !_motion.show) _motion = source();
    return _motion;
}

void Timeline::Seek(double time) {
    if (!IsAlive()) return;
    if (time + kSlack < delay) return Rewind();

    // Within the slack of the end counts as the end, so a lap of 1 second is complete at 0.999995.
    const double position = time - delay + kSlack >= Length() ? Length() : std::max(time - delay, 0.0);
    if (position == _position) return;
    const double before = std::exchange(_position, position);
    const int seek = ++_interruptions;
    const auto goesOn = [&] { return IsAlive() && seek == _interruptions; };

    if (before == kNotEntered) Run(onStart);
    const int lap = LapAt(position);
    // With laps of 1 second, going from 0.5 to 2.2 shows the ends of laps 0 and 1, with onLap
    // after each, and then lap 2 at 0.2.
    for (int passed = LapAt(std::max(before, 0.0)); passed < lap && goesOn(); ++passed) {
        Show(passed, duration);
        Run(onLap);
        // Steps must be back before their start to run their callbacks again in the next lap. A
        // yoyo lap plays them backward from where they are.
        if (loop != Loop::Yoyo) RewindSteps();
    }
    if (goesOn()) Show(lap, IsComplete() ? duration : position - (lap > 0 ? lap * duration : 0));
    if (goesOn()) Run(onUpdate);
    if (!goesOn() || !IsComplete()) return;

    // Taken first, so that a callback which kills the finished tween does not end them.
    const auto finished = std::exchange(waiters, {});
    Run(onLap);
    Run(onComplete);
    for (const auto& waiter : finished) waiter.Succeed();
}

void Timeline::Kill() {
    if (std::exchange(isKilled, true)) return;
    for (const Step& step : steps) step.timeline->Kill();
    if (onKill && HasTarget()) Log::Guarded("Tween callback", onKill);
    for (const auto& waiter : std::exchange(waiters, {})) waiter.Cancel();
}

void Timeline::Rewind() {
    // A step that was never entered must not write its start value over what the target shows.
    if (_position == kNotEntered) return;
    _position = kNotEntered;
    ++_interruptions;
    RewindSteps();
    if (_motion.show && IsAlive()) _motion.show(isReversed ? 1 : 0);
}

int Timeline::LapAt(double position) const {
    if (duration <= 0) return 0;
    const int lap = static_cast<int>(position / duration);
    // At the very end of 3 laps the division gives 3, but the lap to show is the last one, 2.
    return laps == kForever ? lap : std::min(lap, laps - 1);
}

void Timeline::Show(int lap, double timeInLap) {
    if (loop == Loop::Yoyo && lap % 2 == 1) timeInLap = duration - timeInLap;
    if (!source) {
        const bool isEased = ease != Ease::Linear && duration > 0;
        return ShowSteps(isEased ? Eased(ease, timeInLap / duration) * duration : timeInLap);
    }
    float progress = duration > 0 ? Eased(ease, timeInLap / duration) : 1;
    // In lap 2, halfway, the progress is 2.5, so each lap goes on from where the one before ended.
    if (loop == Loop::Incremental) progress += lap;
    Begin().show(isReversed ? 1 - progress : progress);
}

void Timeline::ShowSteps(double time) {
    const bool isBackward = time < std::exchange(_stepsTime, time);
    const int seek = _interruptions;
    for (size_t i = 0; i < steps.size() && IsAlive() && seek == _interruptions; ++i) {
        // A copy, so that the step outlives a callback that changes the list.
        const Step step = steps[isBackward ? steps.size() - 1 - i : i];
        step.timeline->Seek(time - step.start);
    }
}

void Timeline::RewindSteps() {
    _stepsTime = 0;
    // Last to first, so that a property shared by several steps ends at the start of the earliest.
    for (size_t i = steps.size(); i-- > 0;) steps[i].timeline->Rewind();
}

void Timeline::Run(const std::function<void()>& callback) const {
    // A copy, because the callback may replace itself.
    if (callback && IsAlive()) Log::Guarded("Tween callback", std::function(callback));
}

}  // namespace Engine
