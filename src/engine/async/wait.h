// What a task or a routine can wait for, besides another one: `co_await Seconds(0.5f);`
#pragma once

#include <cstdint>

#include "engine/async/job.h"

namespace Engine {

class [[nodiscard]] Wait {
public:
    // Where in the frame the coroutine resumes.
    enum class Moment { FixedStep, Update, EndOfFrame };

    Wait(Moment moment, std::function<bool()> isOver);
    ~Wait();

    bool await_ready() const { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> waiting) {
        return Suspend(waiting.promise().job);
    }
    void await_resume() const {}

    // For the frame loop: resumes those whose wait is over, in the order in which they began to wait.
    static void ResumeDue(Moment moment);

private:
    bool Suspend(const std::shared_ptr<Detail::Job>& waiting);

    Moment _moment;
    std::function<bool()> _isOver;
};

Wait Seconds(float seconds);   // Game time, which follows the time scale. At least one frame.
Wait Delay(int milliseconds);  // Real time. At least one frame.
Wait NextFrame();
Wait EndOfFrame();                            // After this frame's layout.
Wait FixedStep();                             // After the next physics step.
Wait Until(std::function<bool()> condition);  // Tested at once, then every frame.

}  // namespace Engine
