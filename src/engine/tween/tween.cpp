/*
 * Owns the timelines that play by themselves and moves them on in the Tweens phase of the frame. A
 * Tween handle holds only a weak pointer, and its calls go through With, which changes the
 * timeline while it is alive. AdvanceAll adds the frame time to each clock, seeks there, and
 * afterwards drops what was killed or became a step of a sequence. Steps are kept alive and driven
 * by their sequence instead.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/object/component.h"
#include "engine/object/frame.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

// Never destroyed: callbacks may hold things that must not be taken apart while the program exits.
auto& running = *new std::vector<std::shared_ptr<Timeline>>;

// Completion is checked after the seek, because a callback may have restarted the timeline: it is
// then before its start again and is not killed.
void SeekTo(Timeline& timeline, double clock) {
    timeline.clock = clock;
    timeline.Seek(clock);
    if (timeline.IsComplete() && !timeline.isKept) timeline.Kill();
}

void AdvanceAll() {
    // Tweens that callbacks make meanwhile start with the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the timeline and not to the list's element, because a callback that makes a
        // tween may reallocate the list. Nothing is erased before the loop is over.
        Timeline& timeline = *running[i];
        if (timeline.isNested) continue;
        if (!timeline.IsAlive()) {
            // Cancels whoever still awaits a tween whose target died. onKill stays silent, since
            // it needs a living target.
            timeline.Kill();
        } else if (!timeline.isPaused) {
            SeekTo(timeline,
                   timeline.clock + (timeline.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
        }
    }
    std::erase_if(running, [](const auto& timeline) { return timeline->isKilled || timeline->isNested; });
}

void RewindAndPause(Timeline& timeline) {
    timeline.clock = 0;
    timeline.isPaused = true;
    timeline.Rewind();
}

// With a delay of 0.5 and 3 laps of 2 seconds the clock jumps to 6.5. An endless timeline is left
// as it is.
void JumpToEnd(Timeline& timeline) {
    if (std::isfinite(timeline.Length())) SeekTo(timeline, timeline.delay + timeline.Length());
}

// Tweens of colours and the like have a component as their target, so the lives of an object's
// components are looked for too. The result holds shared pointers of its own, so callbacks may
// change `running` while a caller walks through it. Steps are left out, since their sequence
// drives them.
std::vector<std::shared_ptr<Timeline>> TimelinesOf(const Owner& target) {
    std::vector<Life> lives{target.GetLife()};
    if (const auto* object = dynamic_cast<const Object*>(&target)) {
        for (const auto& component : object->Components()) lives.push_back(component->GetLife());
    }
    std::vector<std::shared_ptr<Timeline>> found;
    std::ranges::copy_if(running, std::back_inserter(found), [&](const auto& timeline) {
        return timeline->IsAlive() && !timeline->isNested && std::ranges::count(lives, timeline->target) > 0;
    });
    return found;
}

}  // namespace

// With a null target the handle stays empty, and every call on it does nothing.
Tween::Tween(const Owner* target, float seconds, MotionSource source) {
    if (!target) return;
    Frame::At(Phase::Tweens, AdvanceAll);
    const auto& timeline = running.emplace_back(std::make_shared<Timeline>());
    timeline->target = timeline->owner = target->GetLife();
    timeline->duration = std::max(seconds, 0.0f);
    // A sequence is linear unless told otherwise, so that its steps keep their own pace.
    timeline->ease = source ? kDefaultEase : Ease::Linear;
    timeline->source = std::move(source);
    _timeline = timeline;
}

// The locked pointer keeps the timeline in memory during the change. The handle is returned even
// if the timeline is dead, so chained calls need no check.
template <class Change>
Tween Tween::With(Change change) const {
    const Tween self = *this;  // The change may run a callback that overwrites this handle.
    if (const auto timeline = _timeline.lock(); timeline && timeline->IsAlive()) change(*timeline);
    return self;
}

Tween Tween::Easing(Ease ease) const {
    return With([&](Timeline& self) { self.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](Timeline& self) { self.delay = seconds; });
}

Tween Tween::Loops(int laps, Loop loop) const {
    return With([&](Timeline& self) {
        // Any negative count means forever, and 0 becomes 1.
        self.laps = laps < 0 ? kForever : std::max(laps, 1);
        self.loop = loop;
    });
}

Tween Tween::From() const {
    return With([](Timeline& self) {
        self.isReversed = true;
        // Begin has to read the present value before show(1) overwrites it, as that value is where
        // the reversed motion ends. So it is read now and not after the delay.
        if (self.source) self.Begin().show(1);
    });
}

Tween Tween::SpeedBased() const {
    return With([](Timeline& self) {
        // Until now `duration` held the speed: a distance of 10 at 4 a second gives 2.5 seconds.
        // Measuring the distance reads the start value at once, before any delay.
        if (self.duration > 0) self.duration = self.Begin().distance / self.duration;
    });
}

Tween Tween::Unscaled() const {
    return With([](Timeline& self) { self.isUnscaled = true; });
}

Tween Tween::Kept() const {
    return With([](Timeline& self) { self.isKept = true; });
}

Tween Tween::OwnedBy(const Owner& owner) const {
    return With([&](Timeline& self) { self.owner = owner.GetLife(); });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](Timeline& self) { self.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](Timeline& self) { self.onUpdate = std::move(callback); });
}

Tween Tween::OnLap(Callback callback) const {
    return With([&](Timeline& self) { self.onLap = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](Timeline& self) { self.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](Timeline& self) { self.onKill = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    return With([&](Timeline& self) { Insert(self.duration, step); });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](Timeline& self) { Insert(self.lastStart, step); });
}

// Append and Join come here too, with the end of the sequence or the start of the last step.
Tween Tween::Insert(float seconds, const Tween& step) const {
    return With([&](Timeline& self) {
        const auto nested = step._timeline.lock();
        if (!nested) return;
        // From here on AdvanceAll skips the step and takes it off the list; the sequence's own
        // pointer keeps it alive.
        nested->isNested = true;
        self.lastStart = seconds;
        // A step with a delay of 0.25 and a length of 1, put at 0.5, makes the sequence at least
        // 1.75 long. Later changes to the step are not counted, so it must be set up first.
        self.duration = std::max(self.duration, self.lastStart + nested->delay + nested->Length());
        // Goes behind the steps with the same start, so these run in the order they were added.
        const auto later = std::ranges::upper_bound(self.steps, self.lastStart, {}, &Timeline::Step::start);
        self.steps.insert(later, {self.lastStart, nested});
    });
}

Tween Tween::Wait(float seconds) const {
    return With([&](Timeline& self) {
        // A Join after a wait starts together with the wait, not after it.
        self.lastStart = self.duration;
        self.duration += seconds;
    });
}

Tween Tween::Call(Callback callback) const {
    return With([&](Timeline& self) { CallAt(self.duration, std::move(callback)); });
}

Tween Tween::CallAt(float seconds, Callback callback) const {
    // The callback is the completion of a step without length, which the sequence reaches at that
    // time. Its target is the app, but only the sequence seeks it, so it does not run once the
    // sequence is dead.
    return With([&](Timeline&) { Insert(seconds, Tween(&App(), 0, {}).OnComplete(std::move(callback))); });
}

bool Tween::IsAlive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive() && !timeline->isPaused && !timeline->IsComplete();
}

// Infinite for an endless tween, 0 once the timeline is gone.
float Tween::Duration() const {
    const auto timeline = _timeline.lock();
    return timeline ? timeline->delay + timeline->Length() : 0;
}

Tween Tween::Pause() const {
    return With([](Timeline& self) { self.isPaused = true; });
}

void Tween::Play() const {
    With([](Timeline& self) { self.isPaused = false; });
}

void Tween::Rewind() const {
    With(RewindAndPause);
}

void Tween::Restart() const {
    // The delay counts again, but the start value that was read the first time is kept.
    With(RewindAndPause).Play();
}

void Tween::Complete() const {
    With(JumpToEnd);
}

void Tween::Kill() const {
    With([](Timeline& self) { self.Kill(); });
}

Task<> Tween::Completion() const {
    Task<> completion;
    With([&](Timeline& self) {
        const TaskSource<> source;
        completion = source.GetTask();
        // A kept tween that is already complete has no completion ahead to settle a new waiter, so
        // that one succeeds at once. The others wait for Seek or Kill.
        self.IsComplete() ? source.Succeed() : self.waiters.push_back(source);
    });
    return completion;
}

void Tweens::Kill(const Owner& target) {
    for (const auto& timeline : TimelinesOf(target)) timeline->Kill();
}

void Tweens::Complete(const Owner& target) {
    for (const auto& timeline : TimelinesOf(target)) JumpToEnd(*timeline);
}

// Newest first, so that the target ends at the start of the oldest.
void Tweens::Rewind(const Owner& target) {
    // The list is in the order the tweens were made, so walking it from the back gives the newest
    // first.
    const auto timelines = TimelinesOf(target);
    std::for_each(timelines.rbegin(), timelines.rend(), [](const auto& each) { RewindAndPause(*each); });
}

void Tweens::Pause(const Owner& target) {
    for (const auto& timeline : TimelinesOf(target)) timeline->isPaused = true;
}

void Tweens::Play(const Owner& target) {
    for (const auto& timeline : TimelinesOf(target)) timeline->isPaused = false;
}

}  // namespace Engine
