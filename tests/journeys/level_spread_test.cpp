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

}  // namespace
}  // namespace Systems
