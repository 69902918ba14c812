/*
 * Counts down on frame time, raises events for those watching and keeps the remaining time as
 * formatted text. Each Update takes one path: end, climb towards an increased target, or count
 * down and tick the display. RebuildText writes the text and also sets how often the display
 * ticks.
 */
#include "core/timer/timer.h"

#include "engine/base/log.h"

namespace Systems {

void Timer::IncreaseTime(float increaseAmount, float increaseSpeed) {
    // The seconds that an earlier increase has not climbed yet are kept.
    const double from = _increaseTimeAnimationPlaying ? std::max(_targetTime, _timeValue) : _timeValue;
    // With 10 seconds left, adding 20 sets the target to 30. Adding 5 more during the climb makes
    // it 35, wherever the climb has got to.
    _targetTime = from + increaseAmount;
    _timeIncreaseSpeed = increaseSpeed;
    _increaseTimeAnimationPlaying = true;
    RemainingTimeIncreased();
}

void Timer::PauseTimer() {
    _isActive = false;
    _isPaused = true;
    TimerPaused();
}

Timer& Timer::SetTime(double time) {
    if (time < 0) return *this;
    _timeValue = time;
    RebuildText();
    TimeValueSet();
    return *this;
}

Timer& Timer::SetTimeFreezer(Component& freezer) {
    _timeFreezer = freezer;
    return *this;
}

Timer& Timer::StartTimer() {
    // A paused timer raises TimerResumed and not TimerStarted, and keeps its partial display tick.
    if (_isPaused) {
        ResumeTimer();
        return *this;
    }
    _isActive = true;
    _displayTimer = 0;
    RebuildText();
    TimerStarted();
    return *this;
}

// The remaining time is kept, so a later start goes on from it unless SetTime is called.
Timer& Timer::StopTimer() {
    _displayTimer = 0;
    _isActive = false;
    _isPaused = false;
    TimerStopped();
    return *this;
}

void Timer::ResumeTimer() {
    _isActive = true;
    _isPaused = false;
    TimerResumed();
}

Timer& Timer::ShowLetters() {
    _showLetters = true;
    return *this;
}

Timer& Timer::DisplayFullHourTime() {
    _displayFullHourTime = true;
    return *this;
}

Timer& Timer::DisplayDayHourMinute() {
    _displayDayHourMinuteTime = true;
    return *this;
}

void Timer::Update() {
    if (!_isActive) return;
    if (_timeValue <= 0) return End();
    // Climbing takes the whole frame, so the time doesn't fall meanwhile and the freezer isn't
    // asked.
    if (_increaseTimeAnimationPlaying && _timeValue < _targetTime) return Climb();
    if (!IsFrozen()) _timeValue -= Time::DeltaTime();
    // The display ticks while frozen too, so TimeChanged still goes out with an unchanged value.
    TickDisplay();
}

void Timer::End() {
    _timeValue = 0;
    RebuildText();
    // The timer is made inactive before the event, so a handler that sets a new time and starts it
    // again isn't overruled.
    _isActive = false;
    TimerEnded();
    Log::Info("time over");
}

void Timer::Climb() {
    _timeValue += Time::DeltaTime() * _timeIncreaseSpeed;
    TimeChanged(_timeValue);
    if (_timeValue >= _targetTime) _increaseTimeAnimationPlaying = false;
    RebuildText();
    Log::Info("time increase");
}

void Timer::TickDisplay() {
    _displayTimer += Time::DeltaTime();
    if (_displayTimer < _displayInterval) return;
    // Subtracting the interval, where a reset to zero would drop the surplus, keeps late frames
    // from adding up to a drift.
    _displayTimer -= _displayInterval;
    RebuildText();
    TimeChanged(_timeValue);
}

void Timer::RebuildText() {
    // A tick comes up to a frame late: without that frame's time a whole second would be skipped.
    const auto total =
        static_cast<int64_t>(std::max(static_cast<float>(_timeValue + Time::DeltaTime()), 0.0f));
    const int64_t days = total / DAY_IN_SECONDS;
    // Hours are those left after whole days, so 90061 seconds gives 1 day, 1 hour, 1 minute and 1
    // second. The full-hour format leaves the day out and shows "01:01:01".
    const int64_t hours = total % DAY_IN_SECONDS / HOUR_IN_SECONDS;
    const int64_t minutes = total % HOUR_IN_SECONDS / MINUTE_IN_SECONDS;
    const int64_t seconds = total % MINUTE_IN_SECONDS;

    const auto write = [this](std::string& text, int interval, const char* colons, const char* letters,
                              auto... numbers) {
        text = fmt::format(fmt::runtime(_showLetters ? letters : colons), numbers...);
        // The interval matches the smallest unit shown. A default text with hours in it therefore
        // raises TimeChanged once a minute, not once a second.
        _displayInterval = interval;
    };
    // This format wins if both display options were chosen.
    if (_displayFullHourTime) {
        write(_fullHourText, SECOND, "{:02}:{:02}:{:02}", "{:02}h {:02}m {:02}s", hours, minutes, seconds);
    } else if (_displayDayHourMinuteTime) {
        write(_dayHourMinuteText, MINUTE_IN_SECONDS, "{}:{:02}:{:02}", "{}d {:02}h {:02}m", days, hours,
              minutes);
    } else if (days > 0) {
        write(_timeText, HOUR_IN_SECONDS, "{:02}:{:02}", "{:02}d {:02}h ", days, hours);
    } else if (hours > 0) {
        write(_timeText, MINUTE_IN_SECONDS, "{:02}:{:02}", "{:02}h {:02}m ", hours, minutes);
    } else {
        write(_timeText, SECOND, "{:02}:{:02}", "{:02}m {:02}s", minutes, seconds);
    }
}

bool Timer::IsFrozen() const {
    // The cast is to a reference, so a component that isn't an ITimeFreezer throws std::bad_cast.
    return _timeFreezer && dynamic_cast<const ITimeFreezer&>(*_timeFreezer).IsTimeFrozen();
}

}  // namespace Systems
