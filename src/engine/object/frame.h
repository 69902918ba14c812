// The frame loop. One frame is, in order: posted actions; a scene change; input; physics steps of 0.02 s
// (FixedUpdate, then the step); Update; routines; tweens; LateUpdate; destruction; layout. Start hooks run in
// between, as early as they can. Drawing is the caller's business.
#pragma once

#include "engine/async/event.h"

namespace Engine {

// Where the engine's own modules do their work. Physics comes round once per fixed step.
enum class Phase { Input, Physics, AfterPhysics, Tweens, Layout };

// Where the last frame's time went, in real milliseconds. Input includes the posted actions and a scene
// change, physics the fixed steps with their FixedUpdate hooks, and routines the other hooks, the coroutines
// and the destruction.
struct PhaseTimes {
    double input = 0;
    double routines = 0;
    double physics = 0;
    double tweens = 0;
    double layout = 0;
};

class Frame {
public:
    // What the window paces itself to.
    static inline int targetRate = 60;

    // Raised after the components' hooks of the same meaning.
    static inline Event<bool> OnPauseChanged;
    static inline Event<bool> OnFocusChanged;

    // Runs one frame of that many real seconds; a long stall counts as a third of a second.
    static void Run(float seconds);
    // Runs frames of a sixtieth of a second, for tests and tools.
    static void RunFor(float seconds);

    // Asking again for the same function changes nothing.
    static void At(Phase phase, void (*step)());

    // The app goes to the background or comes back. Only a change is passed on.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused() { return _paused; }
    static bool IsFocused() { return _focused; }

    static const PhaseTimes& LastPhaseTimes() { return _phaseTimes; }

    static void RequestQuit() { _quitRequested = true; }
    static bool IsQuitRequested() { return _quitRequested; }

private:
    static void AdvanceTime(float seconds);
    static void RunFixedSteps();

    static inline PhaseTimes _phaseTimes;
    static inline bool _paused = false;
    static inline bool _focused = true;
    static inline bool _quitRequested = false;
};

}  // namespace Engine
