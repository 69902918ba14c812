// How often a window runs and draws frames. At the display's full rate while the screen is touched and while
// anything large changes; once nobody has touched it for a while and each picture changes only a small part
// of the window, as a breathing button or idle art does, at half that rate, which the eye does not tell
// from the full rate on such slow motion. On a phone, that is the battery.
#pragma once

#include "engine/render/picture_changes.h"

namespace Engine {

class FramePacing {
public:
    // Whether a frame runs at this tick of the display, told whether input came since the last tick. The one
    // that runs after skipped ticks lasts as long as they did.
    bool IsDue(bool touched);
    // How the picture of the frame that ran last changed; nothing for one that changed nothing.
    void Shown(const PictureMotion& motion);

    // A change over more than this share of the window, or one in which anything moves faster than this many
    // points a tick, is no slow idle motion: a scroll, a popup's entrance or a falling heap. In points, so
    // that the same motion is as calm on a phone's dense screen as in a desktop's window.
    static constexpr float kLargeChange = 0.25f;
    static constexpr float kFastMove = 1;
    // Frames without a touch or a large change before the rate drops: an entrance that eases in is still
    // drawn at full rate from its first large frame until it has settled.
    static constexpr int kCalmFrames = 30;
    static constexpr int kTicksWhenCalm = 2;

private:
    int _calm = 0;  // Frames in a row since a touch or a large change.
    int _ticksSinceFrame = 0;
    int _frameTicks = 1;  // That the frame that ran last lasted.
};

}  // namespace Engine
