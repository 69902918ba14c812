/*
 * Feeds wins and losses to the island quest through the game manager's state changes and checks
 * the streak, the rewards, the deadlines and the number of survivors. The run's state lives in the
 * player's record, which Run() exposes, so tests can read it or set it directly. StartIslandQuest
 * has to come before results count. Failure by a loss is immediate, whereas failure by time waits
 * for a check.
 */
#include "core/common/time_utility.h"
#include "events/island_quest/island_quest_manager.h"
#include "level/state/game_manager.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using namespace testing;
using Quest = IslandQuestManager;

class IslandQuestRules : public GameTest {
protected:
    void SetUp() override {
        StartInMenu({.record = R"({"level": 60, "coin": 0, "hint": 0})",
                     .config = R"({"IslandQuest": {"endDate": "12-31-2099 23:59:59",
                         "rewards": [{"type": "Coin", "amount": 10000}, {"type": "HINT", "amount": 2},
                                     {"type": "no such thing", "amount": 5}]}})"});
        // The tests' dates are reckoned from this moment, 10:00 on the first of March.
        Clock::SetUtc(DateTime(2027, 3, 1, 10));
    }

    // The type is set before the state change, because listeners read it then, and put back
    // afterwards so that later results count as ordinary ones.
    static void Result(GameState state, GameType type = GameType::Default) {
        GameManager::GameType = type;
        GameManager::OnGameStateChanged(state);
        GameManager::GameType = GameType::Default;
    }

    static void Wins(int count) {
        for (int i = 0; i < count; ++i) Result(GameState::Win);
    }

    static IslandQuestDataState& Run() { return Player().islandQuestData; }
};

TEST_F(IslandQuestRules, TheEighthWinInARowPaysEveryRewardOnceAndALaterLossChangesNothing) {
    ASSERT_TRUE(Quest::StartIslandQuest());
    // A second start is refused while a run is going.
    EXPECT_FALSE(Quest::StartIslandQuest());
    Wins(7);
    EXPECT_EQ(Player().coin, 0);
    EXPECT_TRUE(Run().eventTimeToFinished.empty());
    Wins(1);
    EXPECT_TRUE(Quest::IsIslandQuestCompleted());
    EXPECT_EQ(Player().coin, 10000 + 5) << "An unknown kind is paid in coins";
    EXPECT_EQ(Player().hint, 2);
    EXPECT_EQ(Run().eventTimeToFinished, TimeUtility::DateTimeToString(Clock::Now()));
    // A ninth win, a loss and a check of the phase must all leave a finished run at streak 8 and
    // pay nothing more.
    Wins(1);
    Result(GameState::Lose);
    Quest::CheckPhaseStatus();
    EXPECT_EQ(std::tuple(Run().streak, Run().isFailed, Player().coin), std::tuple(8, false, 10005));
    EXPECT_TRUE(Quest::IsFinishedToday());
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(Quest::IsFinishedToday());
}

TEST_F(IslandQuestRules, OnlyACompletionStoredForTodayCountsAsToday) {
    EXPECT_EQ(Clock::Now().Day(), 1);
    EXPECT_FALSE(Quest::IsFinishedToday()) << "Nothing stored, on the first of the month";
    // The clock also stands on day 1, so comparing the day number alone would wrongly match.
    Run().eventTimeToFinished = "02-01-2027 12:00:00";
    EXPECT_FALSE(Quest::IsFinishedToday()) << "The same day of another month";
    Run().eventTimeToFinished = "03-01-2027 08:00:00";
    EXPECT_TRUE(Quest::IsFinishedToday());
}

TEST_F(IslandQuestRules, ALossFailsTheRunAndAContinueUndoesOnlyTheFailureItCaused) {
    Quest::StartIslandQuest();
    int failures = 0;
    Quest::IslandQuestFailed.Subscribe(App(), [&] { ++failures; });
    Wins(3);
    Result(GameState::Lose);
    EXPECT_TRUE(Quest::IsIslandQuestFailed());
    // SaveToStreak takes back the failure made by the latest loss and keeps the three wins.
    Quest::SaveToStreak();
    EXPECT_EQ(std::tuple(Run().streak, Run().isFailed), std::tuple(3, false)) << "Wins not yet shown stay";

    // The first of these fails the run again. The second changes nothing, so there is no failure
    // of its own to take back, yet the event is still raised for both.
    Result(GameState::Lose);
    Result(GameState::Lose);
    EXPECT_EQ(failures, 3);
    Quest::SaveToStreak();
    EXPECT_TRUE(Quest::IsIslandQuestFailed()) << "The second loss found the run failed already";

    Quest::RestartIslandQuest();
    Quest::StartIslandQuest();
    Result(GameState::Lose);
    // The run has already failed in an ordinary level. This loss comes from another mode, so the
    // continue that follows it must leave that failure alone.
    Result(GameState::Lose, GameType::DailyChallenge);
    Quest::SaveToStreak();
    EXPECT_TRUE(Quest::IsIslandQuestFailed()) << "A daily challenge's continue revives nothing";
}

TEST_F(IslandQuestRules, ADailyChallengeCountsForNothingAndKeepsTheIslandScreenShut) {
    Quest::StartIslandQuest();
    Result(GameState::Win, GameType::DailyChallenge);
    // Result has already put the type back to Default, so the flag remembers the mode of the last
    // result and does not follow the current type.
    EXPECT_FALSE(Quest::IsGameTypeDefault);
    GameManager::GameType = GameType::DailyChallenge;
    GameManager::OnGameStateChanged(GameState::Lose);
    EXPECT_FALSE(Quest::IsGameTypeDefault);
    GameManager::GameType = GameType::Default;
    EXPECT_EQ(std::tuple(Run().streak, Run().isFailed), std::tuple(0, false));
}

TEST_F(IslandQuestRules, TheRunsDayIsNotExtendedByWinsAndEndsItAtTheNextCheck) {
    Quest::StartIslandQuest();
    EXPECT_EQ(Quest::GetDuration(), "1d 0h");
    Wins(7);
    // The day is counted from the start: 24 - 23.5 hours leaves 30 minutes, whatever the seven
    // wins did.
    Clock::Advance(TimeSpan::FromHours(23.5));
    EXPECT_EQ(Quest::GetDuration(), "30m 0s");
    Quest::CheckPhaseStatus();
    EXPECT_FALSE(Quest::IsIslandQuestFailed());
    // Now 24.5 hours after the start, half an hour past the deadline, yet the run fails only when
    // UpdateValues looks.
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(Quest::IsIslandQuestFailed()) << "Only tested at a scene load, a start or a swap";
    Quest::UpdateValues();
    EXPECT_TRUE(Quest::IsIslandQuestFailed());
    EXPECT_EQ(Quest::GetDuration(), "START");
}

TEST_F(IslandQuestRules, TheLockOutCountsDownHalfAnHourFromWhenTheFailureIsShown) {
    EXPECT_LT(Quest::GetTimeToLost(), Clock::Now()) << "No failure shown yet";
    Quest::UpdateEventTimeToLost();
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Quest::GetTimeToLostDuration(), "29:59");
    Clock::Advance(TimeSpan::FromMinutes(30));
    // One second past the half hour, the text stops at zero.
    EXPECT_EQ(Quest::GetTimeToLostDuration(), "00:00");
    EXPECT_LT(Quest::GetTimeToLost(), Clock::Now());
}

TEST_F(IslandQuestRules, SurvivorsDropByTwoToFiveAndTheShareIsDividedByNoFewerThanEight) {
    Quest::StartIslandQuest();
    std::set<int> drops;
    for (int i = 0; i < 60; ++i) {
        const int before = Quest::GetAlivePlayerCount();
        Quest::PlayerFell();
        // The count never falls below 1, which can cut a drop short: from 5, a drop of 5 would
        // show as 4. From 6 upward the full drop is seen.
        if (before > 5) drops.insert(before - Quest::GetAlivePlayerCount());
    }
    EXPECT_THAT(drops, ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(Quest::GetAlivePlayerCount(), 1);
    // This call does more than read. It raises the stored count from 1 to 8, as the next line
    // shows, and the prize is then shared as 10000 / 8 = 1250.
    EXPECT_EQ(Quest::GetAlivePlayerCountEnd(), 8);
    EXPECT_EQ(Quest::GetAlivePlayerCount(), 8);
    EXPECT_EQ(Quest::GetGrandPrize() / Quest::GetAlivePlayerCountEnd(), 1250);
}

// The rules, not the island screen, decide who drops out: the first rival always, about three in ten of the
// others, and each fall costs the race two to five survivors.
TEST_F(IslandQuestRules, TheFirstRivalAlwaysFallsAndEveryFallCostsSurvivors) {
    Quest::StartIslandQuest();
    EXPECT_THAT(Quest::DropRivals(0), IsEmpty());
    EXPECT_EQ(Quest::GetAlivePlayerCount(), 100);
    int fallen = 0, rivals = 0;
    for (int pass = 0; pass < 40; ++pass) {
        // Ten falls cost at most 50, so starting each pass from 100 keeps the floor of 1 from
        // hiding part of the cost.
        Run().alivePlayerCount = 100;
        const std::vector<bool> falls = Quest::DropRivals(10);
        ASSERT_EQ(falls.size(), 10u);
        EXPECT_TRUE(falls[0]);
        const int count = int(std::ranges::count(falls, true));
        EXPECT_GE(100 - Quest::GetAlivePlayerCount(), 2 * count);
        EXPECT_LE(100 - Quest::GetAlivePlayerCount(), 5 * count);
        // The first rival always falls and would skew the share, so it is left out. The other nine
        // give 360 draws over 40 passes, with a standard deviation near 0.024, so 0.08 allows for
        // more than three.
        fallen += count - 1;
        rivals += 9;
    }
    EXPECT_NEAR(double(fallen) / rivals, 0.3, 0.08);
}

TEST_F(IslandQuestRules, WithoutItsConfigurationTheEventIsOverAndPaysNothing) {
    Quest::islandQuestData.reset();
    EXPECT_TRUE(Quest::IsExpired());
    EXPECT_EQ(Quest::GetGrandPrize(), 0);
    EXPECT_EQ(Quest::GetDuration(), "START");
    // A missing configuration ends the event, but one whose end date can't be read leaves it open.
    Quest::islandQuestData = IslandQuestData{.endDate = "not a date"};
    EXPECT_FALSE(Quest::IsExpired());
    Quest::islandQuestData->endDate = "03-01-2027 09:00:00";
    EXPECT_TRUE(Quest::IsExpired());
}

}  // namespace
}  // namespace Systems
