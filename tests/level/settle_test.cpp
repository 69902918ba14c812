// The heap of one level and seed comes to rest in the same poses on every run of a build. The hash below is
// this build's; a change that moves the heap fails here until the hash is updated on purpose, with the
// page's in tests/web/journey.test.mjs.
#include "support/game_test.h"

namespace Systems {
namespace {

using Settle = GameTest;

constexpr char kDesktopHash[] = "e849249bc5eaabd0";

TEST_F(Settle, TheHeapOfLevelTwelveComesToRestWhereItAlwaysHas) {
    Start({.level = 12, .seed = 1});
    const Json settled = Command("settle");
    EXPECT_EQ(settled["toys"].AsInt(), 67);
    EXPECT_EQ(settled["hash"].AsString(), kDesktopHash);
}

}  // namespace
}  // namespace Systems
