/*
 * Returns to the menu from a win with an island quest under way, and checks whether the map opens
 * unasked.
 */
#include "events/island_quest/island_quest_manager.h"
#include "meta/menu_test.h"

namespace Systems {
namespace {

using Quest = IslandQuestManager;

class IslandQuestScreens : public MenuTest {
protected:
    void SetUp() override {
        StartQuietMenu({.record = R"({"level": 50, "levelChest": 4, "islandQuestData": {"isStarted": true,
            "streak": 3, "alivePlayerCount": 60, "phaseEndDate": "03-01-2027 20:00:00"}})"});
    }
};

TEST_F(IslandQuestScreens, AWinOpensTheMapByItselfWhenNothingElseIsShown) {
    // One less than the recorded streak of 3, so one win is still to be shown. Showing it brings
    // the two level.
    Quest::PrevStreak = 2;
    ReturnFromWin();
    UntilText("Tap to continue");
    EXPECT_TRUE(Shows("3/8"));
    EXPECT_LT(Quest::GetAlivePlayerCount(), 60) << "Rivals fell on the way";
    EXPECT_EQ(Quest::PrevStreak, 3);
}

TEST_F(IslandQuestScreens, AfterADailyChallengeTheMapStaysShut) {
    Quest::PrevStreak = 2;
    Quest::IsGameTypeDefault = false;
    ReturnFromWin();
    // The map's absence means something only after the start sequence has had its chance to open
    // it.
    UntilStartIsOver();
    Wait(2);
    EXPECT_FALSE(Shows("Island Quest"));
}

}  // namespace
}  // namespace Systems
