// The game's one countdown: it runs on frame time and keeps what remains as text.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

class ITimeFreezer {
public:
    virtual bool IsTimeFrozen() const = 0;

protected:
    ~ITimeFreezer() = default;
};

// A countdown as those who steer or watch it see it.
class ITimer : public Component {
public:
    Event<> TimerEnded;
    Event<double> TimeChanged;  // With the remaining seconds.
    Event<> RemainingTimeIncreased;
    Event<> TimerPaused;
    Event<> TimerResumed;
    Event<> TimerStopped;
    Event<> TimerStarted;

    virtual double TimeValue() const = 0;
    // The time climbs by the amount at that many seconds a second, and does not fall meanwhile.
    virtual void IncreaseTime(float increaseAmount, float increaseSpeed) = 0;
    virtual void PauseTimer() = 0;
    virtual ITimer& SetTime(double time) = 0;                // A negative time is ignored.
    virtual ITimer& SetTimeFreezer(Component& freezer) = 0;  // It must be an ITimeFreezer.
    virtual ITimer& StartTimer() = 0;                        // Resumes a paused timer.
    virtual ITimer& StopTimer() = 0;
};

class Timer : public ITimer {
public:
    static constexpr int SECOND = 1;
    static constexpr int MINUTE_IN_SECONDS = 60;
    static constexpr int HOUR_IN_SECONDS = 3600;
    static constexpr int DAY_IN_SECONDS = 86400;

    Event<> TimeValueSet;

    double TimeValue() const override { return _timeValue; }
    void IncreaseTime(float increaseAmount, float increaseSpeed) override;
    void PauseTimer() override;
    Timer& SetTime(double time) override;
    Timer& SetTimeFreezer(Component& freezer) override;
    Timer& StartTimer() override;
    Timer& StopTimer() override;
    void ResumeTimer();
    void ForceUpdate() { TimeChanged(_timeValue); }

    Timer& ShowLetters();
    Timer& DisplayFullHourTime();
    Timer& DisplayDayHourMinute();

    // Only the selected format's text is kept up.
    const std::string& TimeString() const { return _timeText; }              // Its two largest units.
    const std::string& FullHourTimeString() const { return _fullHourText; }  // "01:02:05"
    const std::string& DayHourMinuteTimeString() const { return _dayHourMinuteText; }  // "1:01:00"

    void Update() override;

private:
    void End();
    void Climb();
    void TickDisplay();
    void RebuildText();
    bool IsFrozen() const;

    double _timeValue = 0;
    bool _isActive = false;
    bool _isPaused = false;
    Ref<Component> _timeFreezer;

    bool _increaseTimeAnimationPlaying = false;
    double _targetTime = 0;
    float _timeIncreaseSpeed = 0;

    bool _showLetters = false;
    bool _displayFullHourTime = false;
    bool _displayDayHourMinuteTime = false;
    float _displayTimer = 0;
    float _displayInterval = SECOND;
    std::string _timeText;
    std::string _fullHourText;
    std::string _dayHourMinuteText;
};

}  // namespace Systems
