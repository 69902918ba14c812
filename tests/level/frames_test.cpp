// The driver's frames say where a frame's time goes, part by part, beside the totals that scripts read.
#include "support/game_test.h"

namespace Systems {
namespace {

using namespace testing;
using Frames = GameTest;

TEST_F(Frames, ATimedLevelFrameIsSplitIntoItsParts) {
    Start({.level = 12});
    const Json frames = Command("frames 3");
    for (const char* total : {"updateMs", "drawMs", "drawCalls", "objects"})
        EXPECT_TRUE(frames[total].IsNumber());
    std::vector<std::string> parts;
    for (const auto& [name, milliseconds] : frames["phasesMs"].AsObject()) {
        parts.push_back(name);
        EXPECT_GE(milliseconds.AsDouble(), 0) << name;
    }
    EXPECT_THAT(parts, ElementsAre("input", "routines", "physics", "tweens", "layout", "draw", "present"));
}

}  // namespace
}  // namespace Systems
