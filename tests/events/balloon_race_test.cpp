// The rules of the balloon race, on the real game's manager.
#include "core/record/user_info.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/balloon_race/balloon_race_rewards.h"
#include "events/common/event_rules.h"
#include "platform/device/clock.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using Race = BalloonRaceManager;

// Two leagues: one of two stages, and one of one.
constexpr char kRace[] = R"({"BalloonRace": {"endDate": "12-31-2099 23:59:59", "leagues": [
    {"stages": [{"target": 3, "stageDuration": 12, "rewards": [{"type": "Coin", "amount": 50}]},
                {"target": 2, "stageDuration": 24, "rewards": [{"type": "bomb", "amount": 9}]}],
     "rewards": [{"type": "hint", "amount": 2}, {"type": "nothing", "amount": 7}]},
    {"stages": [{"target": 4, "stageDuration": 12, "rewards": []}], "rewards": [{"type": "coin", "amount": 300}]}]}})";

// One rival that wins a step each half hour from the start; the others never move.
std::vector<NPCContent> OneQuickRival() {
    // Step n is reached after 30 * n minutes, so the timeline runs on to nine steps at 270
    // minutes, well past the targets in kRace.
    BalloonRaceNPCContent quick;
    for (int step = 1; step <= 9; ++step) quick.indexOfTimeContents.push_back({step, 30.0 * step});
    // The key is the league, here the first. The quick rival heads the list of four and so races
    // as player 1, since player 0 is the user.
    return {{0, {quick, {}, {}, {}}}};
}

class BalloonRace : public GameTest {
protected:
    void SetUp() override {
        StartInMenu({.record = R"({"level": 45})", .config = kRace, .clock = DateTime(2027, 3, 1, 10)});
        // Replaced after the menu has started and before a race begins, so the tests know when
        // each rival moves.
        Race::Instance()->nPCsOfLeagues = OneQuickRival();
    }

    static void Later(double minutes) { Clock::Advance(TimeSpan::FromMinutes(minutes)); }

    static void Moves(int steps) {
        for (int step = 0; step < steps; ++step) Race::UserMove();
    }
};

TEST_F(BalloonRace, AStageIsWonOnceAndPaysOnceAndTheLastOfALeaguePaysTheLeague) {
    // A stage runs only after its own StartBalloonRace. This is false again below once StageOver
    // has moved on to the next stage.
    EXPECT_FALSE(Race::IsStartsEvent());
    const int coins = Player().coin, hints = Player().hint, bombs = Player().bomb;
    Race::StartBalloonRace();
    EXPECT_EQ(Race::GetStageDuration(), "11h 59m");
    Moves(2);
    EXPECT_FALSE(Race::IsStageCompleted());
    Moves(3);  // Only the first of these counts.
    EXPECT_TRUE(Race::IsStageCompleted());
    EXPECT_EQ(Race::GetPlayerMoveCount(0), 3);
    // The winning move itself pays, before StageOver is called, and the two surplus moves add
    // nothing.
    EXPECT_EQ(Player().coin, coins + 50);

    Race::StageOver();
    EXPECT_EQ(std::pair(Race::GetCurrentLeagueIndex(), Race::GetCurrentStageLevel()), std::pair(0, 1));
    EXPECT_FALSE(Race::IsStartsEvent());
    Race::StartBalloonRace();
    Moves(2);
    EXPECT_EQ(Player().bomb, bombs) << "the last stage pays the league's rewards instead";
    EXPECT_EQ(Player().hint, hints + 2);
    // The league's "nothing" reward of 7 is the one paid as coins here.
    EXPECT_EQ(Player().coin, coins + 50 + 7) << "a reward of no known kind pays coins";
    Race::StageOver();
    EXPECT_EQ(std::pair(Race::GetCurrentLeagueIndex(), Race::GetCurrentStageLevel()), std::pair(1, 0));

    Race::StartBalloonRace();
    Moves(4);
    Race::StageOver();
    // The configured end is in 2099, so it is passing the last league that closes the race.
    EXPECT_TRUE(Race::IsExpired()) << "every league has been passed";
    // 50 for the first stage, 7 from the first league and 300 from the second make 357.
    EXPECT_EQ(Player().coin, coins + 357);
}

TEST_F(BalloonRace, RivalsClimbWithTheClockAndTheFirstAtTheTargetWinsButThePlayerWinsATie) {
    Race::StartBalloonRace();
    // After 200 minutes the rival's timeline stands at step 6, reached at 180, while the stage's
    // target is 3.
    Later(200);
    Race::NewNPCPlayersMove();
    EXPECT_EQ(Race::GetPlayerMoveCount(1), 0)
        << "the first look after the start shows everyone on the ground";
    Race::NewNPCPlayersMove();
    EXPECT_EQ(Race::GetPlayerMoveCount(1), 3) << "held at the target, though its timeline is further";
    EXPECT_TRUE(Race::IsStageFailed());
    EXPECT_EQ(Race::GetWonPlayerIndex(), 1);
    const int coins = Player().coin;
    Moves(3);
    EXPECT_EQ(Race::GetPlayerMoveCount(0), 0) << "a lost stage stays lost";
    Race::StageOver();
    // StageOver after a loss keeps league and stage, so the same stage is played again.
    EXPECT_EQ(std::pair(Race::GetCurrentLeagueIndex(), Race::GetCurrentStageLevel()), std::pair(0, 0));
    EXPECT_EQ(Player().coin, coins);

    Race::StartBalloonRace();
    // Players 0 and 2 are both put at the target of 3. The overall leader is then the user, while
    // the search among rivals alone finds player 2.
    Player().balloonRacePlayerMoves = {3, 0, 3, 0, 0};
    EXPECT_TRUE(Race::IsStageCompleted() && Race::IsStageFailed());
    EXPECT_EQ(Race::GetMaxMovePlayerIndex(), 0);
    EXPECT_EQ(Race::GetMaxMoveNPCPlayerIndex(), 2);
}

TEST_F(BalloonRace, AStageThatRunsOutIsReplayedAndARaceThatEndsIsOver) {
    Race::StartBalloonRace();
    Moves(3);
    const int coins = Player().coin;
    // One minute more than the stage's twelve hours.
    Later(12 * 60 + 1);
    EXPECT_FALSE(Race::IsStageCompleted()) << "a won stage left past its end no longer counts";
    EXPECT_EQ(Race::GetStageDuration(), "");
    Moves(1);
    EXPECT_EQ(Player().coin, coins);
    // Starting again after the time ran out gives the same stage with the moves back at zero,
    // though it had been won.
    Race::StartBalloonRace();
    EXPECT_EQ(Race::GetCurrentStageLevel(), 0);
    EXPECT_EQ(Race::GetPlayerMoveCount(0), 0);

    // The clock began at 10:00 and has moved 12 hours and 1 minute, to 22:01. The end is 59
    // minutes off, so one more hour passes it.
    Race::balloonRaceData->endDate = "03-01-2027 23:00:00";
    EXPECT_FALSE(Race::IsExpired());
    Later(60);
    EXPECT_TRUE(Race::IsExpired());
    Race::balloonRaceData->endDate = "not a date";
    EXPECT_FALSE(Race::IsExpired()) << "an unreadable end is none";
    Race::balloonRaceData.reset();
    EXPECT_TRUE(Race::IsExpired());
    // Without data, target and duration fall back to 1 and the coin reward to 0.
    EXPECT_EQ(std::pair(Race::GetStageTarget(0), Race::GetStageDuration(0)), std::pair(1, 1));
    EXPECT_EQ(Race::GetCurrentLeagueCoinRewardAmount(), 0);
}

TEST_F(BalloonRace, RacersGetFreshNamesFromThePoolAndThePlayersOwn) {
    Race::balloonRaceNPCNames = {"Ada", "Bo", "Cy", "Di", "Ed"};
    Race::StartBalloonRace();
    std::set<std::string> names;
    // Five different names mean that no rival shares a name with another or with the user.
    for (int racer = 0; racer < TOTAL_PLAYER_COUNT; ++racer) names.insert(Race::GetPlayerName(racer));
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(Race::GetPlayerName(0), UserInfo::GetPlayerName());
    Race::balloonRaceNPCNames = {"Ada"};
    Race::StartBalloonRace();
    EXPECT_EQ(Race::GetPlayerName(2), "") << "the pool has run dry";
}

TEST(BalloonRaceTexts, CountdownsTimelinesAndBadges) {
    // Two units are shown, the largest that is not zero and the one below it. Time already past
    // reads as zero instead of going negative.
    EXPECT_EQ(EventCountdown(TimeSpan::FromHours(29)), "1d 5h");
    EXPECT_EQ(EventCountdown(TimeSpan::FromSeconds(45 * 60 + 10)), "45m 10s");
    EXPECT_EQ(EventCountdown(TimeSpan::FromSeconds(-3)), "0m 0s");

    // The steps are those of the last entry whose minute has been reached. Minute 45 lies between
    // 30 and 90 and gives 1, minute 90 itself already gives 2, and times outside the timeline take
    // its first or last entry.
    const BalloonRaceNPCContent timeline{{{0, 0}, {1, 30}, {2, 90}}};
    for (const auto& [minutes, steps] : {std::pair(-5.0, 0), {20.0, 0}, {45.0, 1}, {90.0, 2}, {500.0, 2}})
        EXPECT_EQ(timeline.GetMoveIndex(minutes), steps) << minutes;

    // Each skin spans five indexes, and its numeral falls from V to I. Index 7 is in the second
    // group, 7 / 5 = 1, with numeral 5 - 7 % 5 = 3. Indexes past 34 stay at Master I.
    const struct {
        int index;
        const char *skin, *animation, *label;
    } badges[] = {{0, "Wood", "5", "Wood V"},      {4, "Wood", "1", "Wood I"},
                  {5, "Bronze", "5", "Bronze V"},  {7, "Bronze", "3", "Bronze III"},
                  {34, "Master", "1", "Master I"}, {40, "Master", "1", "Master I"}};
    for (const auto& badge : badges) {
        const auto data = BalloonRaceLeagueUpPanel::GetLeaugeData(badge.index);
        EXPECT_EQ(std::tuple(data.skin, data.animation, data.label),
                  std::tuple(badge.skin, badge.animation, badge.label))
            << badge.index;
    }
}

}  // namespace
}  // namespace Systems
