// Two measures of speed for developers.
#pragma once

#include "engine/text/text.h"
#include "meta/developer/developer_tool.h"

namespace Systems {

// Writes the frames of the last second into a text.
class FrameCounter : public DeveloperTool {
public:
    explicit FrameCounter(Text& label) : _label(label) {}

    void Update() override;

private:
    Ref<Text> _label;
    double _lastFrameStart = 0;
    int _frameCount = 0;
};

class PerformanceProfiler : public DeveloperTool {
public:
    static constexpr size_t BufferLength = 900;

    // Times are seconds.
    struct PerformanceData {
        float minFrameTime = 0;
        float maxFrameTime = 0;
        float meanFrameTime = 0;
        float medianFrameTime = 0;
        float frameTimeStdDev = 0;
        float fps = 0;
        float totalTime = 0;
        float totalSamples = 0;
    };

    void Initialize(int delay);  // Lets that many frames pass first.
    void Finish();               // Goes on running if it has no frame yet.
    PerformanceData GetDataSnapshot() const { return _data; }

    void Update() override;

private:
    std::vector<float> _frameTimeBuffer;
    int _framesToSkip = 0;
    bool _isRunning = false;
    PerformanceData _data;
};

}  // namespace Systems
