/*
 * Drives one frame through World, the registered phase steps and the waiting routines, in a fixed
 * order. Run first advances the clocks that everything after it reads, then charges each stretch
 * of work to one of the phase times. Fixed steps draw on saved-up scaled time, so a frame may hold
 * none or several. Pause and focus changes are passed on separately, outside Run.
 */
#include "engine/object/frame.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/async/main_thread.h"
#include "engine/base/log.h"
#include "engine/object/scenes.h"
#include "engine/object/world.h"

namespace Engine {
namespace {

constexpr float kLongestFrame = 1.0f / 3;
constexpr int kToolFrameRate = 60;
// A machine that cannot keep up plays its physics slower instead of falling ever further behind.
constexpr int kMostFixedStepsPerFrame = 5;

std::array<std::vector<void (*)()>, 5> phaseSteps;

void RunPhase(Phase phase) {
    const auto& steps = phaseSteps[static_cast<size_t>(phase)];
    // The size is read again each round, so a step added to this phase while it runs is still
    // called in the same pass.
    for (size_t i = 0; i < steps.size(); ++i) Log::Guarded("Frame phase", *steps[i]);
}

// Adds the real milliseconds since it last added to `into`, or since it was made.
class Stopwatch {
public:
    void AddTo(double& into) {
        const auto now = std::chrono::steady_clock::now();
        // The exchange starts the next interval at the very reading that ends this one, so no time
        // falls between two calls.
        into += std::chrono::duration<double, std::milli>(now - std::exchange(_last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace

void Frame::Run(float seconds) {
    PhaseTimes& times = _phaseTimes = {};
    Stopwatch watch;
    AdvanceTime(std::clamp(seconds, 0.0f, kLongestFrame));
    MainThread::RunPosted();
    Scenes::AdvanceLoad();
    World::RunStarts();
    RunPhase(Phase::Input);
    watch.AddTo(times.input);
    RunFixedSteps();
    RunPhase(Phase::AfterPhysics);
    watch.AddTo(times.physics);
    World::RunUpdates();
    Wait::ResumeDue(Wait::Moment::Update);
    watch.AddTo(times.routines);
    RunPhase(Phase::Tweens);
    watch.AddTo(times.tweens);
    World::RunLateUpdates();
    World::RunStarts();
    // Doomed objects go before layout, so that it does not arrange them. The second call below
    // takes what layout or the end-of-frame routines doomed.
    World::DestroyDoomed();
    watch.AddTo(times.routines);
    RunPhase(Phase::Layout);
    watch.AddTo(times.layout);
    Wait::ResumeDue(Wait::Moment::EndOfFrame);
    World::DestroyDoomed();
    watch.AddTo(times.routines);
}

void Frame::RunFor(float seconds) {
    for (int left = RoundToInt(seconds * kToolFrameRate); left > 0; --left) Run(1.0f / kToolFrameRate);
}

void Frame::AdvanceTime(float seconds) {
    ++Time::_frameCount;
    Time::_unscaledDelta = seconds;
    Time::_unscaledNow += seconds;
    // With a scale of 0 the scaled clock stands still and no fixed time is added, while the
    // unscaled clock runs on.
    Time::_delta = seconds * Time::scale;
    Time::_now += Time::_delta;
}

void Frame::RunFixedSteps() {
    // At 0.02 s a step, a frame adds at most 0.1 s and the excess is dropped. With 0.015 s left
    // over, a delta of 0.016 s makes 0.031 s: one step, and 0.011 s is kept.
    Time::_sinceFixedStep += std::min(Time::_delta, kMostFixedStepsPerFrame * Time::kFixedStep);
    while (Time::_sinceFixedStep >= Time::kFixedStep) {
        Time::_sinceFixedStep -= Time::kFixedStep;
        World::RunFixedUpdates();
        RunPhase(Phase::Physics);
        Wait::ResumeDue(Wait::Moment::FixedStep);
    }
}

void Frame::At(Phase phase, void (*step)()) {
    auto& steps = phaseSteps[static_cast<size_t>(phase)];
    if (std::ranges::find(steps, step) == steps.end()) steps.push_back(step);
}

void Frame::SetPaused(bool paused) {
    // The new state is stored before the hooks run, so IsPaused already agrees with what they are
    // told.
    if (std::exchange(_paused, paused) == paused) return;
    World::Broadcast(&Component::OnApplicationPause, paused);
    OnPauseChanged(paused);
}

void Frame::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    World::Broadcast(&Component::OnApplicationFocus, focused);
    OnFocusChanged(focused);
}

}  // namespace Engine
