// The handle of a running tween or sequence; tweens.h has the functions that make them.
//
//     Tweens::Scale(icon, 1.2f, 0.2f).Easing(Ease::OutBack).Loops(2, Loop::Yoyo).OnComplete([this] { ... });
//     co_await Tweens::Move(coin, counter->Position(), 0.5f);
//     Tweens::Sequence(*this).Append(Tweens::Scale(...)).Join(Tweens::Fade(...)).Wait(1).Call([this] { ...
//     });
//
// A tween starts by itself and reads its start value when its delay ends. It goes on while its target is
// hidden and dies silently with it. Every call on the handle of a dead tween does nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/tween/ease.h"

namespace Engine {

struct Timeline;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A change from a start (progress 0) to an end (progress 1). Progress may overshoot both.
struct Motion {
    std::function<void(float progress)> show;
    float distance = 1;  // For a tween that is given a speed.
};
// Reads the start value and makes the motion.
using MotionSource = std::function<Motion()>;

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    // A tween of any kind; without a source, a sequence.
    Tween(const Owner* target, float seconds, MotionSource source);

    // Set-up, right after it is made.
    Tween Easing(Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int laps, Loop loop = Loop::Restart) const;  // Counts the first lap; or kForever.
    Tween From() const;        // Jumps to the given value now and runs to the present one.
    Tween SpeedBased() const;  // The seconds given are units, or degrees, per second.
    Tween Unscaled() const;    // Ignores the time scale.
    Tween Kept() const;        // Stays after it completed, to be restarted.
    // Also dies with this owner: for callbacks that capture something shorter-lived than the target.
    Tween OwnedBy(const Owner& owner) const;

    // Each replaces an earlier callback of its kind.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLap(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    Tween OnKill(Callback callback) const;  // After completing or being killed; not when the target dies.

    // For a sequence. The steps are set up before they are added, and are driven by the sequence alone.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;  // Starts with the step added last.
    Tween Insert(float seconds, const Tween& step) const;
    Tween Wait(float seconds) const;
    Tween Call(Callback callback) const;
    Tween CallAt(float seconds, Callback callback) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    float Duration() const;  // With the delay and all laps.
    Tween Pause() const;
    void Play() const;
    void Rewind() const;  // Back to the start, paused.
    void Restart() const;
    void Complete() const;  // Jumps to the end and runs the callbacks. An endless tween has no end.
    void Kill() const;      // Stops where it is.

    // Succeeds on completion. If the tween dies first, whoever awaits it ends there too.
    Task<> Completion() const;
    auto operator co_await() const { return Completion().operator co_await(); }

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

namespace Tweens {

// These reach every tween whose target is that owner or, for an object, one of its components.
void Kill(const Owner& target);
void Complete(const Owner& target);
void Rewind(const Owner& target);
void Pause(const Owner& target);
void Play(const Owner& target);

}  // namespace Tweens
}  // namespace Engine
