#include "engine/object/frame.h"

#include <algorithm>
#include <array>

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
    for (size_t i = 0; i < steps.size(); ++i) Log::Guarded("Frame phase", *steps[i]);
}

}  // namespace

void Frame::Run(float seconds) {
    AdvanceTime(std::clamp(seconds, 0.0f, kLongestFrame));
    MainThread::RunPosted();
    Scenes::AdvanceLoad();
    World::RunStarts();
    RunPhase(Phase::Input);
    RunFixedSteps();
    RunPhase(Phase::AfterPhysics);
    World::RunUpdates();
    Wait::ResumeDue(Wait::Moment::Update);
    RunPhase(Phase::Tweens);
    World::RunLateUpdates();
    World::RunStarts();
    World::DestroyDoomed();
    RunPhase(Phase::Layout);
    Wait::ResumeDue(Wait::Moment::EndOfFrame);
    World::DestroyDoomed();
}

void Frame::RunFor(float seconds) {
    for (int left = RoundToInt(seconds * kToolFrameRate); left > 0; --left) Run(1.0f / kToolFrameRate);
}

void Frame::AdvanceTime(float seconds) {
    ++Time::_frameCount;
    Time::_unscaledDelta = seconds;
    Time::_unscaledNow += seconds;
    Time::_delta = seconds * Time::scale;
    Time::_now += Time::_delta;
}

void Frame::RunFixedSteps() {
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
