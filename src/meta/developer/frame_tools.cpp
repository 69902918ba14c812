/*
 * Counts frames per second for a label and collects frame times for statistics. A profiler run
 * goes from Initialize through one sample per Update, after the skipped frames, to Finish, which
 * fills the snapshot. Sampling stops by itself at BufferLength, but the figures still wait for
 * Finish.
 */
#include "meta/developer/frame_tools.h"

#include <numeric>

#include "engine/async/time.h"

namespace Systems {

void FrameCounter::Update() {
    if (Time::UnscaledNow() <= _lastFrameStart + 1) return void(++_frameCount);
    _label->SetText("{}fps", std::exchange(_frameCount, 0));
    _lastFrameStart = Time::UnscaledNow();
}

void PerformanceProfiler::Initialize(int delay) {
    _frameTimeBuffer.clear();
    _framesToSkip = delay;
    _isRunning = true;
}

void PerformanceProfiler::Update() {
    if (!_isRunning || _frameTimeBuffer.size() == BufferLength) return;
    if (_framesToSkip > 0) {
        --_framesToSkip;
    } else {
        _frameTimeBuffer.push_back(Time::UnscaledDeltaTime());
    }
}

void PerformanceProfiler::Finish() {
    // An empty buffer has no front or back and would make the divisions below divide by zero.
    if (!_isRunning || _frameTimeBuffer.empty()) return;
    _isRunning = false;
    std::vector<float>& times = _frameTimeBuffer;
    std::ranges::sort(times);
    const float count = times.size();
    const float total = std::accumulate(times.begin(), times.end(), 0.0f);
    const float mean = total / count;
    float squares = 0;
    for (const float time : times) squares += (mean - time) * (mean - time);
    // Sorting has put the extremes at the ends. For times of 0.01, 0.02 and 0.03 the median is
    // element 1, 0.02, and fps is 3 / 0.06 = 50.
    _data = {.minFrameTime = times.front(),
             .maxFrameTime = times.back(),
             .meanFrameTime = mean,
             .medianFrameTime = times[times.size() / 2],
             .frameTimeStdDev = std::sqrt(squares / count),
             .fps = count / total,
             .totalTime = total,
             .totalSamples = count};
}

}  // namespace Systems
