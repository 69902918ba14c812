// The seven boosters of a shipped level, chosen and used by pointer alone.
#include "boosters/bar/bomb_object.h"
#include "level/level_fixture.h"

namespace Systems {
namespace {

using BoosterJourney = LevelPlayTest;

TEST_F(BoosterJourney, AllSevenAreChosenAndUsedInAShippedLevel) {
    StartInMenu({.record = R"({"level": 20})"});
    // Play is pressed twice: once before the three boosters are chosen and once after, to go into
    // the level with them.
    Press({"Play", "MushroomBooster", "LightningBooster", "FreezeTimeBooster", "Play"});
    for (const char* entrance : {"Mushroom!", "Lightning!", "Freeze!"}) UntilText(entrance);
    Until([] { return GameManager::state == GameState::Run; }, "play");
    Wait(4);
    // Read just before the four presses, during which the clock may run on, so the check below
    // needs the booster to add more seconds than pass meanwhile.
    const float before = Drive::SecondsLeft();
    Press({"Hint", "Magnet", "TimeBooster", "Bomb"});
    EXPECT_FALSE(FindComponents<BombObject>().empty());
    EXPECT_GT(Drive::SecondsLeft(), before);
    Wait(3);
    EXPECT_EQ(GameManager::state, GameState::Run);
    // Tuples let one failure print all four stocks together.
    EXPECT_EQ(std::tuple(Player().hint, Player().magnet, Player().timeBooster, Player().bomb),
              std::tuple(4, 4, 4, 4));
    EXPECT_EQ(std::tuple(Player().mushroomBooster, Player().lightningBooster, Player().freezeTimeBooster),
              std::tuple(2, 2, 2));
}

}  // namespace
}  // namespace Systems
