// The island quest, played by pointer from its menu button: a run started, its eighth win paid once and
// shown as the prize's share, a loss that locks the quest for half an hour, a day that runs out, the end of
// the event, and the game closed in the middle of a run.
#include "core/common/time_utility.h"
#include "drive/auto_player.h"
#include "events/island_quest/island_quest_manager.h"
#include "level/level_fixture.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"

namespace Systems {
namespace {

using namespace testing;
using Quest = IslandQuestManager;

// The whole prize in coins, which the quest's screen names and from which a survivor's share is
// worked out.
constexpr int kPrize = 10000;

// A run is either started by taps, as a player would, or written into the record before the game
// starts, which lets a test begin at any streak and any hour of the run's day.
class IslandQuestJourney : public LevelPlayTest {
protected:
    // A run of `streak` wins, already shown, with `hours` of its day left.
    static std::string Run(int streak, double hours = 12) {
        // The end is counted from the clock at the call, so negative hours give a day already
        // over: -1 ended an hour ago.
        const std::string end = TimeUtility::DateTimeToString(Clock::Now().AddHours(hours));
        // The text starts with a comma because StartQuest puts it behind the last field of its
        // record. Doubled braces are how fmt writes a single one.
        return fmt::format(R"(, "islandQuestData": {{"isStarted": true, "streak": {}, "alivePlayerCount": 40,
            "phaseEndDate": "{}"}})",
                           streak, end);
    }

    void StartQuest(std::string extra = "", std::string config = "", std::string data = "") {
        // Stars, coins and hints start at zero, so whatever a test finds there later was paid
        // during the test.
        const std::string record = fmt::format(
            R"({{"level": 50, "star": 0, "coin": 0, "hint": 0, "lastDailyRewardClaimDate": 2147483647{}}})",
            extra);
        StartInMenu({.data = std::move(data), .record = record, .config = std::move(config)});
        BackToTheMenu();
    }

    // Past the rewards and prompts that follow a level, until the island quest's button can be reached or
    // its screen opens by itself.
    void BackToTheMenu() {
        UntilScene("Menu");
        Until(
            [this] {
                // Rest is checked before any prompt is tapped. Otherwise the "close" below could
                // shut the quest's screen that has just opened by itself.
                if (FindTappable("Play") || Shows("Island Quest")) return true;
                for (const char* prompt : {"TapAnywhere", "Claim", "close"}) {
                    if (FindTappable(prompt)) Tap(prompt);
                }
                // Time has to pass inside the condition, so that a tapped prompt can go and the
                // next one come before the next look.
                Wait(0.5f);
                return false;
            },
            "the menu at rest");
    }

    // Plays one level from the menu and comes back to it. It returns void because ASSERT_EQ can be
    // used only in such a function.
    void PlayALevel(GameState result) {
        Press({"Play", "Play"});
        UntilScene("Game");
        Wait(2);
        if (result == GameState::Win) {
            ASSERT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
        } else {
            // The level is lost by leaving it from the pause panel, which spares the wait for its
            // time to run out.
            Press({"pause", "Home"});
        }
        const char* leave = result == GameState::Win ? "Continue" : "Quit";
        Until(
            [&] {
                // The button is tapped whenever it can be reached, not once, because leaving a
                // level by Home asks for Quit twice.
                if (FindTappable(leave)) Tap(leave);
                if (Shows("Level Failed") && FindTappable("close")) Tap("close");
                Wait(0.5f);
                return Scenes::Current().name == "Menu";
            },
            "the way back to the menu");
        BackToTheMenu();
    }

    // Reads the first text found under the button, which must exist in the current scene.
    static std::string TextOf(std::string_view button) {
        return Scenes::Current().Find(button)->GetInChildren<Text>()->GetText();
    }

    // A reference into the live record: a test can write through it as well as read, as the jump
    // to seven wins does.
    static IslandQuestDataState& Saved() { return Player().islandQuestData; }
};

TEST_F(IslandQuestJourney, TheEighthWinPaysTheRewardsOnceAndTheMapShowsTheShare) {
    StartQuest();
    EXPECT_EQ(TextOf("IslandQuest"), "START");
    Press({"IslandQuest"});
    UntilText("Outlast 100 players");
    EXPECT_TRUE(Shows(std::to_string(kPrize)));
    Press({"StartIslandQuest"});
    UntilText("Finding Players");
    Press({"LetsGo"});
    UntilText("0/8");
    EXPECT_TRUE(Shows("100/100"));
    Press({"close"});
    // The day has just begun, so a little less than 24 hours is left.
    EXPECT_THAT(TextOf("IslandQuest"), MatchesRegex("23h [0-9]+m"));

    PlayALevel(GameState::Win);
    EXPECT_EQ(Saved().streak, 1);
    // After a level the quest's screen may have opened by itself, and then its button must not be
    // pressed.
    if (!Shows("Island Quest")) Press({"IslandQuest"});
    UntilText("1/8");
    Press({"TapToContinue"});

    Saved().streak = 7;  // Six more wins, shown one by one as the first was.
    Quest::UpdatePrevStreak();
    PlayALevel(GameState::Win);
    // Read before the map is opened. It holds the level's own coins besides the prize, so the
    // check below is for at least the prize, not for equality.
    const int paid = Player().coin;
    EXPECT_GE(paid, kPrize);
    EXPECT_EQ(Player().hint, 2);
    if (!Shows("Island Quest")) Press({"IslandQuest"});
    UntilText("Congratulations! Island Conquered!");
    const auto isShare = [](const std::string& text) {  // The prize over 8 to 100 survivors.
        // The digits are checked first because std::stoi throws on text that does not begin with a
        // number. An empty text passes that search, so it is refused separately. With 100 players
        // the accepted shares run from 10000 / 100 = 100 to 10000 / 8 = 1250.
        return text.find_first_not_of("0123456789") == std::string::npos && !text.empty() &&
               std::stoi(text) >= kPrize / Quest::MAX_PLAYER_COUNT && std::stoi(text) <= kPrize / 8;
    };
    EXPECT_THAT(Texts(), Contains(Truly(isShare)));
    EXPECT_FALSE(Saved().isStarted);
    Press({"Claim"});
    Wait(3);
    EXPECT_EQ(Player().coin, paid) << "The share was paid with the eighth win";
    EXPECT_FALSE(FindTappable("IslandQuest")) << "Done for today";
}

TEST_F(IslandQuestJourney, ALossFailsTheRunAndLocksTheQuestForHalfAnHour) {
    StartQuest(Run(3));
    PlayALevel(GameState::Lose);
    EXPECT_TRUE(Saved().isFailed);
    EXPECT_EQ(Saved().streak, 3);
    if (!Shows("Oh No!")) Press({"IslandQuest"});
    UntilText("Oh No!");
    const std::string stamp = Saved().eventTimeToLost;
    EXPECT_FALSE(stamp.empty());
    // The stamp is written to the second, so the clock is moved on: a loss stamped again when the
    // screen reopens would then differ from the first stamp.
    Clock::Advance(TimeSpan::FromSeconds(5));
    Press({"info"});
    Press({"close"});
    UntilText("Oh No!");  // Back on the failure, which is still to be dismissed.
    EXPECT_EQ(Saved().eventTimeToLost, stamp);
    Wait(2.5f);
    Press({"TapAnywhere"});
    UntilText("The islands open again in");
    EXPECT_FALSE(Saved().isStarted);
    // Half an hour less the few seconds spent since the loss.
    EXPECT_THAT(Texts(), Contains(MatchesRegex("29:[0-9][0-9]")));
    Press({"OK"});
    EXPECT_THAT(TextOf("IslandQuest"), MatchesRegex("29:[0-9][0-9]"));
    Press({"IslandQuest"});
    UntilText("The islands open again in");
    Press({"OK"});

    // One minute more than the lock lasts. The short wait after it gives the button time to change
    // its label.
    Clock::Advance(TimeSpan::FromMinutes(31));
    Wait(1.5f);
    EXPECT_EQ(TextOf("IslandQuest"), "START");
    Press({"IslandQuest"});
    UntilText("Outlast 100 players");
}

TEST_F(IslandQuestJourney, ARunWonBeforeTheMapCouldShowItEndsWhenTheMapOpens) {
    // The record holds eight wins but is still marked as started, with no coins or hints. The win
    // is dated the evening before the run's day ends, so a new run is offered after the claim,
    // while the win in the first test closes the quest for that day.
    StartQuest(R"(, "islandQuestData": {"isStarted": true, "streak": 8, "alivePlayerCount": 30,
        "phaseEndDate": "03-01-2027 20:00:00", "eventTimeToFinished": "02-28-2027 21:00:00"})");
    Press({"IslandQuest"});
    UntilText("Congratulations! Island Conquered!");
    Wait(1.5f);
    // With 30 players left the share is 10000 / 30 = 333, the remainder dropped.
    EXPECT_TRUE(Shows(std::to_string(kPrize / 30)));
    Press({"Claim"});
    UntilText("Outlast 100 players");  // A new run may start.
    EXPECT_FALSE(Saved().isStarted);
    EXPECT_EQ(std::pair(Player().coin, Player().hint), std::pair(0, 0)) << "Paid when it was won";
}

TEST_F(IslandQuestJourney, ARunWhoseDayHasPassedFailsWhenTheGameStarts) {
    // One win short of the eight, with a day that ended an hour ago.
    StartQuest(Run(7, -1));
    EXPECT_TRUE(Saved().isFailed) << "Seven wins do not stretch the day";
    Press({"IslandQuest"});
    UntilText("Oh No!");
    EXPECT_EQ(Player().coin, 0);
}

TEST_F(IslandQuestJourney, WithoutAConnectionNoRunStarts) {
    StartQuest();
    Command("online off");
    Wait(1);
    EXPECT_TRUE(Scenes::Current().Find("IslandQuest")->Find("Offline")->IsActive());
    // Offline the quest's screen still opens. It is the start that is refused, with a message and
    // no change to the record.
    Press({"IslandQuest", "StartIslandQuest"});
    UntilText("You need an internet connection to start Island Quest!");
    EXPECT_FALSE(Saved().isStarted);
    Command("online on");
    Wait(1);
    EXPECT_FALSE(Scenes::Current().Find("IslandQuest")->Find("Offline")->IsActive());
}

TEST_F(IslandQuestJourney, AfterTheEventsEndItsButtonIsGone) {
    StartQuest(
        "",
        R"({"IslandQuest": {"endDate": "02-28-2027 23:59:59", "rewards": [{"type": "coin", "amount": 5}]}})");
    Wait(1);
    EXPECT_FALSE(FindTappable("IslandQuest"));
}

TEST_F(IslandQuestJourney, TheGameClosedInARunKeepsItAndShowsNoMoveAgain) {
    const std::filesystem::path folder = DataFolder::File("player");
    // The run is kept in a real folder, which the second process is then started on.
    StartQuest(Run(2), "", folder.string());
    PlayALevel(GameState::Win);
    EXPECT_EQ(Saved().streak, 3);
    Close();

    const DriveOutcome again =
        StartAgain(folder, "", "until scene Menu\nwait 2\ntap IslandQuest\nwait 4\nrecord\nscreen\n");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_THAT(again.output, HasSubstr(R"("isStarted":true,"isFailed":false,"streak":3)"));
    EXPECT_THAT(again.output, HasSubstr(R"("text":"3/8")"));
    EXPECT_THAT(again.output, Not(HasSubstr("Tap to continue")))
        << "A win is not animated again after a new start";
}

}  // namespace
}  // namespace Systems
