// Frame time, in seconds. It advances only when a frame runs; the time of day is the platform clock's.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    // How fast game time runs; 0 stops it.
    static inline float scale = 1;

    static float DeltaTime() { return _delta; }
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    static double Now() { return _now; }
    static double UnscaledNow() { return _unscaledNow; }
    static int64_t FrameCount() { return _frameCount; }
    // How far this frame lies between the last physics step (0) and the next (1).
    static float FixedStepFraction() { return _sinceFixedStep / kFixedStep; }

private:
    friend class Frame;

    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _sinceFixedStep = 0;
    static inline double _now = 0;
    static inline double _unscaledNow = 0;
    static inline int64_t _frameCount = 0;
};

}  // namespace Engine
