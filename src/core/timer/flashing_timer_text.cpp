/*
 * Listens to the timer's events and runs an endless tint sequence while the time is below the
 * limit. Starting, stopping or ending the timer clears the flashing, and pausing only holds it.
 */
#include "core/timer/flashing_timer_text.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr Color kAlarm{1, 0, 0, 1};

}  // namespace

void FlashingTimerText::Start() {
    const Ref<ITimer> timer = object.Get<ITimer>();
    timer->TimerStarted.Subscribe(*this, &FlashingTimerText::StopFlashing);
    timer->TimerStopped.Subscribe(*this, &FlashingTimerText::StopFlashing);
    timer->TimerEnded.Subscribe(*this, &FlashingTimerText::StopFlashing);
    // With the limit at 30, exactly 30 doesn't flash. An increase that lifts the time back to 30
    // or more stops it.
    timer->TimeChanged.Subscribe(
        *this, [this](double time) { time < timeLimit ? StartFlashing() : StopFlashing(); });
    timer->TimerPaused.Subscribe(*this, [this] { _flashingSequence.Pause(); });
    timer->TimerResumed.Subscribe(*this, [this] { _flashingSequence.Play(); });
}

void FlashingTimerText::StartFlashing() {
    // TimeChanged keeps arriving below the limit, and without this test each one would restart the
    // sequence.
    if (_flashingSequence.IsAlive()) return;
    // One cycle lasts 0.2 + 0.3 + 0.2 + 0.3 = 1 second.
    _flashingSequence = Tweens::Sequence(*this)
                            .Append(Tweens::Tint(flashingText, kAlarm, FlashDuration))
                            .Wait(FlashInterval)
                            .Append(Tweens::Tint(flashingText, kWhite, FlashDuration))
                            .Wait(FlashInterval)
                            .Loops(kForever);
}

void FlashingTimerText::StopFlashing() {
    if (!_flashingSequence.IsAlive()) return;
    _flashingSequence.Kill();
    // Killing the sequence can leave the text partly red, so the colour is reset.
    flashingText->color = kWhite;
}

}  // namespace Systems
