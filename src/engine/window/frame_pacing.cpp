/*
 * Counts display ticks and calm frames: IsDue decides whether a frame runs, then Shown judges its
 * picture for the ticks to come.
 */
#include "engine/window/frame_pacing.h"

#include <utility>

namespace Engine {

bool FramePacing::IsDue(bool touched) {
    if (touched) _calm = 0;
    ++_ticksSinceFrame;
    if (_calm < kCalmFrames || _ticksSinceFrame >= kTicksWhenCalm) {
        _frameTicks = std::exchange(_ticksSinceFrame, 0);
        return true;
    }
    return false;
}

void FramePacing::Shown(const PictureMotion& motion) {
    // A frame that lasted 2 ticks may move 2 points and still be calm.
    const bool lively = motion.share > kLargeChange || motion.fastest > kFastMove * _frameTicks;
    _calm = lively ? 0 : _calm + 1;
}

}  // namespace Engine
