// What stands behind a Tween handle: one motion, or a sequence of timelines, that can be put at any time.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

struct Timeline {
    struct Step {
        double start = 0;
        std::shared_ptr<Timeline> timeline;
    };

    Life target;
    Life owner;
    MotionSource source;      // Empty for a sequence.
    std::vector<Step> steps;  // In the order of their starts.
    double lastStart = 0;     // Of the step added last, for one that joins it.

    double duration = 0;  // Of one lap.
    double delay = 0;
    int laps = 1;
    Loop loop = Loop::Restart;
    Ease ease = kDefaultEase;
    bool isReversed = false;
    bool isUnscaled = false;
    bool isKept = false;
    std::function<void()> onStart, onUpdate, onLap, onComplete, onKill;
    std::vector<TaskSource<>> waiters;

    double clock = 0;  // Counts the delay too.
    bool isPaused = false;
    bool isNested = false;
    bool isKilled = false;

    bool HasTarget() const { return target.IsAlive() && owner.IsAlive(); }
    bool IsAlive() const { return !isKilled && HasTarget(); }
    bool IsComplete() const { return _position >= Length(); }
    double Length() const;  // Of all laps, without the delay.

    // Reads the start values, the first time it is called.
    const Motion& Begin();

    // Shows the state at a time of the clock and runs the callbacks passed on the way forward.
    void Seek(double time);

    // Back to before the start, with no callbacks.
    void Rewind();

    // Ends it for good, and with it whoever awaits it.
    void Kill();

private:
    static constexpr double kNotEntered = -1;

    int LapAt(double position) const;
    void Show(int lap, double timeInLap);
    void ShowSteps(double time);
    void RewindSteps();
    void Run(const std::function<void()>& callback) const;

    Motion _motion;
    double _position = kNotEntered;  // Since the end of the delay.
    double _stepsTime = 0;
    int _interruptions = 0;  // Tells a seek that one of its callbacks moved the timeline elsewhere.
};

}  // namespace Engine
