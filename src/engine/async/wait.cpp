/*
 * Keeps one list of suspended coroutines for each moment of the frame. Suspend adds a job with its
 * condition, and ResumeDue later resumes those whose condition holds. The functions at the end
 * only combine a moment with a condition; without one, the next pass over that moment's list
 * resumes the job.
 */
#include "engine/async/wait.h"

#include <array>
#include <utility>

#include "engine/async/time.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

// Sums of frame times fall a hair short of the round number they stand for.
constexpr double kTolerance = 1e-5;

struct Waiting {
    std::shared_ptr<Detail::Job> job;
    std::function<bool()> isOver;
};

// The lists are never destroyed, so they outlast every static object.
std::vector<Waiting>& WaitingFor(Wait::Moment moment) {
    static auto& lists = *new std::array<std::vector<Waiting>, 3>;
    return lists[static_cast<size_t>(moment)];
}

Wait ForSpan(double (*now)(), double seconds) {
    // For a span of 0 the end has passed already, and only the frame count holds the coroutine
    // until a later frame.
    return {Wait::Moment::Update, [now, end = now() + seconds - kTolerance, frame = Time::FrameCount()] {
                return Time::FrameCount() > frame && now() >= end;
            }};
}

// A condition that throws would do so in every frame, so it ends its coroutine.
bool IsDue(const Waiting& waiting) {
    try {
        return !waiting.isOver || waiting.isOver();
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("Wait condition: {}", error.what()));
        waiting.job->Stop();
        return false;
    }
}

}  // namespace

Wait::Wait(Moment moment, std::function<bool()> isOver) : _moment(moment), _isOver(std::move(isOver)) {}

Wait::~Wait() = default;

bool Wait::Suspend(const std::shared_ptr<Detail::Job>& waiting) {
    if (waiting->IsStopping()) return true;
    if (_isOver && _isOver()) return false;
    WaitingFor(_moment).push_back({waiting, std::move(_isOver)});
    return true;
}

void Wait::ResumeDue(Moment moment) {
    std::vector<Waiting>& list = WaitingFor(moment);
    // A resumed coroutine may wait again at once. It then lands in the fresh list, so this loop
    // neither visits it twice nor has its vector grow underneath it.
    std::vector<Waiting> earlier = std::exchange(list, {});
    for (Waiting& waiting : earlier) {
        if (waiting.job->IsPending() && IsDue(waiting)) std::exchange(waiting.job, nullptr)->Resume();
    }
    std::erase_if(earlier, [](const Waiting& waiting) { return !waiting.job || !waiting.job->IsPending(); });
    // Those still waiting go in front of the newcomers, which keeps the order of waiting.
    list.insert(list.begin(), std::move_iterator(earlier.begin()), std::move_iterator(earlier.end()));
}

Wait Seconds(float seconds) {
    return ForSpan(Time::Now, seconds);
}

Wait Delay(int milliseconds) {
    return ForSpan(Time::UnscaledNow, milliseconds / 1000.0);
}

Wait NextFrame() {
    return Delay(0);
}

Wait EndOfFrame() {
    return {Wait::Moment::EndOfFrame, nullptr};
}

Wait FixedStep() {
    return {Wait::Moment::FixedStep, nullptr};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Moment::Update, std::move(condition)};
}

}  // namespace Engine
