#include "engine/window/frame_pacing.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A history of display ticks, one letter each: '.' nobody touched and the frame, if it ran, changed at most a
// little of the window; 't' input came; 'L' the frame, if it ran, changed much of it. Gives which ticks ran a
// frame, '|' for one that ran and ' ' for one that waited.
std::string FramesOf(std::string_view history) {
    FramePacing pacing;
    std::string frames;
    for (char tick : history) {
        const bool due = pacing.IsDue(tick == 't');
        if (due)
            pacing.Shown(tick == 'L' ? PictureMotion{.share = 0.3f}
                                     : PictureMotion{.share = 0.01f, .fastest = 0.5f});
        frames += due ? '|' : ' ';
    }
    return frames;
}

std::string Repeat(std::string_view part, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i) whole += part;
    return whole;
}

TEST(FramePacing, HalvesTheRateOnlyWhileNothingIsTouchedAndLittleChanges) {
    const int calmFrames = FramePacing::kCalmFrames;
    const std::string calm(calmFrames, '.'), full(calmFrames, '|');
    const struct {
        const char* what;
        std::string history;
        std::string frames;
    } cases[] = {
        {"slow motion is drawn at half the rate once calm", calm + "......", full + " | | |"},
        {"a touch runs a frame at once and holds the full rate until calm again", calm + "..t" + calm + "..",
         full + " |" + full + " | "},
        {"a large change brings the full rate from the next frame", calm + ".L" + calm + "..",
         full + " |" + full + " |"},
        {"large changes hold it though the frames between them change little", Repeat("L.....", 12),
         Repeat("|", 72)},
    };
    for (const auto& [what, history, frames] : cases) EXPECT_EQ(FramesOf(history), frames) << what;
}

}  // namespace
}  // namespace Engine
