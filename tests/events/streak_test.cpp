// The win streak's rules, as the results of levels reach them.
#include "events/streak/streak_feature_manager.h"
#include "level/state/game_manager.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using Streak = StreakFeatureManager;

class WinStreak : public GameTest {
protected:
    // Level 30 lies above the level at which streaks begin to count, which a later test places at
    // 25.
    void SetUp() override { StartInMenu({.record = R"({"level": 30})"}); }

    // As the level's end announces it: after the win command has advanced the saved level.
    static void Ends(GameState result, GameType type = GameType::Default) {
        // The type must be in place before the state is announced, and it goes back to Default so
        // that a daily challenge does not colour the next result.
        GameManager::GameType = type;
        GameManager::OnGameStateChanged(result);
        GameManager::GameType = GameType::Default;
    }

    // Both flags are cleared so that what a test reads afterwards comes from the next result.
    // PrevStreak is left as it was, so a value remembered from an earlier loss can still show up.
    static void Set(int streak) {
        Player().streak = streak;
        Streak::IsNewStreak = Streak::IsLoseStreak = false;
    }
};

TEST_F(WinStreak, RisesToThreeFallsToNothingAndAContinueGivesBackWhatTheLossTook) {
    // A win at 3 stays at 3 and is not new. A loss at 2 drops to 0 without raising the lost flag,
    // which only the loss of a full streak of 3 does.
    const struct {
        int before;
        GameState result;
        int after;
        bool isNew, isLost;
    } cases[] = {{0, GameState::Win, 1, true, false},   {2, GameState::Win, 3, true, false},
                 {3, GameState::Win, 3, false, false},  {3, GameState::Lose, 0, false, true},
                 {2, GameState::Lose, 0, false, false}, {2, GameState::Pause, 2, false, false}};
    for (const auto& step : cases) {
        SCOPED_TRACE(fmt::format("{} then {}", step.before, int(step.result)));
        Set(step.before);
        Ends(step.result);
        EXPECT_EQ(Player().streak, step.after);
        EXPECT_EQ(std::pair(Streak::IsNewStreak, Streak::IsLoseStreak), std::pair(step.isNew, step.isLost));
        // Only a loss has something to give back, so the remaining checks are for the two losing
        // rows.
        if (step.result != GameState::Lose) continue;
        EXPECT_EQ(Streak::PrevStreak, step.before);
        Streak::SetPrevStreak();
        EXPECT_EQ(Player().streak, step.before);
        EXPECT_FALSE(Streak::IsLoseStreak);
    }
}

// A continue follows a loss; it restores the streak only if that loss is what took it.
TEST_F(WinStreak, AContinueAfterALossThatTookNothingLeavesTheStreakAlone) {
    // Leaving at 2 comes before the streak of 3, so a wrongly remembered 2 would be seen when the
    // continue is taken below.
    Set(2);
    Streak::RestartStreak();  // The player left a level.
    Set(3);
    Ends(GameState::Lose, GameType::DailyChallenge);
    EXPECT_EQ(Player().streak, 3) << "a daily challenge counts for nothing";
    Ends(GameState::Win, GameType::DailyChallenge);
    EXPECT_EQ(Player().streak, 3);
    Streak::SetPrevStreak();
    EXPECT_EQ(Player().streak, 3);

    // The loss takes 2 to 0, the continue returns 2 and the win makes 3. The second continue must
    // not set it back to 2.
    Set(2);
    Ends(GameState::Lose);
    Streak::SetPrevStreak();
    Ends(GameState::Win);
    Streak::SetPrevStreak();
    EXPECT_EQ(Player().streak, 3) << "one loss, one return";

    // At level 24 the loss leaves the streak at 1 and the continue has nothing to restore.
    Player().level = 24;
    Set(1);
    Ends(GameState::Lose);
    Streak::SetPrevStreak();
    EXPECT_EQ(Player().streak, 1) << "below its level the streak is not touched";
    Player().level = 25;  // The win of level 24 is the first to count.
    Ends(GameState::Win);
    EXPECT_EQ(Player().streak, 2);
}

TEST_F(WinStreak, EachStepDropsThatManyBoostersIntoTheNextLevel) {
    // The range reaches one step past each end of 1 to 3: both 0 and 4 yield no boosters, while a
    // streak of 2 yields two of each kind.
    for (int streak = 0; streak <= 4; ++streak) {
        Set(streak);
        const std::vector<ObjectInfo> objects = Streak::GetStreakObjects();
        if (streak == 0 || streak == 4) {
            EXPECT_TRUE(objects.empty());
            continue;
        }
        ASSERT_EQ(objects.size(), 2u);
        EXPECT_EQ(std::tuple(objects[0].name, objects[0].count, objects[0].type),
                  std::tuple("LightningBooster", streak, "booster"));
        EXPECT_EQ(std::tuple(objects[1].name, objects[1].count, objects[1].type),
                  std::tuple("MushroomBooster", streak, "booster"));
    }
    // The loop leaves the streak at 4, and the header still follows the saved level.
    EXPECT_EQ(Streak::GetCurrentHeader(), "LEVEL 30");
}

}  // namespace
}  // namespace Systems
