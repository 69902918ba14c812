// The shipped levels can be won, in their time, by the fair automatic player.
#include "drive/auto_player.h"
#include "level/records/level_data.h"
#include "support/game_test.h"

namespace Systems {
namespace {

struct ShippedLevel : GameTest, testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, IsWonWithTimeToSpare) {
    Start({.level = GetParam()});
    const LevelInfo level = LevelData::currentLevelInfo.value();
    const Drive::PlayResult played = Drive::PlayLevel(*this);
    EXPECT_EQ(played.result, GameState::Win);
    EXPECT_GT(played.timeLeft, level.diff == LevelDifficulty::EASY ? level.time / 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spread, ShippedLevel, testing::Values(2, 10, 33, 120, 200, 777, 3000, 6000),
                         testing::PrintToStringParamName());

// From the consent on, through every popup, tutorial, name and task that the first levels bring.
using Campaign = GameTest;

TEST_F(Campaign, ANewPlayerGetsOnByPlayingAlone) {
    Start({});
    const Json played = Command("campaign 16");
    EXPECT_GE(played["won"].AsInt(), 15);
    EXPECT_GT(played["built"].AsInt(), 0);
    EXPECT_EQ(Player().level, 16);
}

}  // namespace
}  // namespace Systems
