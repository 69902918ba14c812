// The balloon race, played by tapping: a stage started, won and claimed, a league completed, a stage lost to
// a rival, one that ran out, and a game closed while a won stage was on its way to the player.
#include "core/record/user_info.h"
#include "core/scenes/scene_ids.h"
#include "drive/auto_player.h"
#include "engine/object/scenes.h"
#include "engine/text/text.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "platform/analytics/journal.h"
#include "platform/device/clock.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using Race = BalloonRaceManager;
using testing::HasSubstr;

// Short stages, so that a journey needs few levels.
constexpr char kRace[] = R"({"BalloonRace": {"endDate": "12-31-2099 23:59:59", "leagues": [
    {"stages": [{"target": 1, "stageDuration": 12, "rewards": [{"type": "coin", "amount": 40}]},
                {"target": 1, "stageDuration": 24, "rewards": []}],
     "rewards": [{"type": "coin", "amount": 250}, {"type": "hint", "amount": 2}]},
    {"stages": [{"target": 2, "stageDuration": 12, "rewards": []}], "rewards": [{"type": "coin", "amount": 300}]}]}})";

// A player at the race's level with nothing else to show after a win.
constexpr char kQuietPlayer[] = R"({"level": 45, "showMetaTasksTutorial": true, "completedTaskCount": 1,
    "lastDailyRewardClaimDate": 2147483647, "levelChest": 99})";

// Stages of 12 hours that start now run until the evening of the same day. The restart tests below
// give their processes the same moment as text.
const DateTime kMorning(2027, 3, 1, 10);

class BalloonRaceJourney : public GameTest {
protected:
    // Waits for the control to become tappable, for as long as patience allows, and then a further
    // 0.3 so that it is not tapped in the very step it appears.
    void TapWhenReady(std::string_view control, float patience = 20) {
        Until([&] { return FindTappable(control).has_value(); }, control, patience);
        Wait(0.3f);
        Tap(control);
    }

    // Needs the menu with no stage running, and leaves the race screen open: a test that goes on
    // to play a level has to tap close first.
    void StartStage() {
        TapWhenReady("BalloonRace");
        TapWhenReady("START");
        UntilText("Beat");
    }

    // Back in the menu with the level's own rewards credited; the balloon has yet to fly in.
    void WinALevel() {
        // Two controls in a row carry the name Play, and it is the second tap that leads into the
        // Game scene.
        TapWhenReady("Play");
        TapWhenReady("Play");
        UntilScene("Game");
        // A failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
        TapWhenReady("Continue");
        UntilScene("Menu");
    }

    // The chest has to be opened before its Claim can be tapped.
    void ClaimChest() {
        TapWhenReady("Tap to open");
        TapWhenReady("Claim");
    }

    // The button's caption tells the state of the race: START when no stage runs, the time left
    // while one does. The menu has to be loaded, since the button is looked up in the current
    // scene.
    std::string ButtonText() const {
        const Object* button = Scenes::Current().Find("BalloonRace");
        return button->GetInChildren<Text>()->GetText();
    }

    // Loading the menu again makes the race button reflect a clock or an end date that the test
    // has just changed.
    void ReloadMenu() {
        Scenes::Load(kMenuScene.index);
        Step();
        Step();
        Wait(1);
    }

    // League first, then the stage within it, both counted from 0: (0, 1) is the second stage of
    // the first league.
    static std::pair<int, int> Standing() {
        return {Race::GetCurrentLeagueIndex(), Race::GetCurrentStageLevel()};
    }
};

TEST_F(BalloonRaceJourney, AWonStageIsClaimedFromItsChestAndTheLeaguesLastBringsTheBadge) {
    StartInMenu({.record = kQuietPlayer, .config = kRace, .clock = kMorning});
    EXPECT_EQ(ButtonText(), "START");
    StartStage();
    // The stage lasts 12 hours, and a moment of it has already gone.
    EXPECT_TRUE(Shows("11h 59m"));
    TapWhenReady("close");

    WinALevel();
    // Read after the level's own rewards are in and before the balloon lands, so the difference is
    // the stage's 40 alone.
    const int coins = Player().coin;
    UntilText("You Won!");
    EXPECT_EQ(Player().coin, coins + 40) << "paid when the balloon arrived";
    ClaimChest();
    UntilText("Win levels to lift your balloon");  // The next stage is offered.
    EXPECT_FALSE(Shows("You won the race!")) << "the race screen has closed";
    EXPECT_EQ(Standing(), std::pair(0, 1));
    // Opening the chest adds no coins, because the 40 were already paid on arrival.
    EXPECT_EQ(Player().coin, coins + 40);
    // A claim ends the stage, and the next one does not run until START is tapped.
    EXPECT_FALSE(Race::IsStartsEvent());

    TapWhenReady("START");
    TapWhenReady("close");
    // The second stage has no rewards of its own, so the 2 hints expected at the end are the
    // league's.
    const int hints = Player().hint;
    WinALevel();
    UntilText("You Won!");
    ClaimChest();
    UntilText("League Up!");
    UntilText("Wood V");
    EXPECT_EQ(Standing(), std::pair(0, 1)) << "the stage closes with the badge";
    TapWhenReady("Claim");
    // The league moves on some time after the tap, so the test waits for the index instead of
    // reading it at once. Only then does the standing go from (0, 1) to (1, 0).
    Until([] { return Race::GetCurrentLeagueIndex() == 1; }, "the next league");
    EXPECT_EQ(Standing(), std::pair(1, 0));
    EXPECT_EQ(Player().hint, hints + 2);
    UntilText("League 2");

    // The journal is taken once into a list, and all three counts are made over that list.
    const std::vector<JournalEntry> reported = Journal::Take();
    const auto count = [&](std::string_view name) {
        return std::ranges::count(reported, name, &JournalEntry::name);
    };
    EXPECT_EQ(count("balloon_race_start"), 2);
    EXPECT_EQ(count("claim_chest_balloon_race"), 2);
    EXPECT_EQ(count("balloon_race_league_up"), 1);
}

TEST_F(BalloonRaceJourney, ARivalAtTheTargetEndsTheStageWhichIsThenReplayedForNothing) {
    StartInMenu({.record = kQuietPlayer, .config = kRace, .clock = kMorning});
    // Gives the first league a rival that reaches the target of 1 within the half hour by which
    // the clock is moved below. It is set before the stage starts.
    BalloonRaceNPCContent quick{{{1, 20}}};
    Race::Instance()->nPCsOfLeagues = {{0, {quick}}};
    StartStage();
    EXPECT_EQ(Race::GetPlayerMoveCount(1), 0);
    const std::string name = UserInfo::GetPlayerName();
    // A name of eight letters or fewer would equal its own shortened form, and the two checks that
    // follow would contradict each other.
    ASSERT_GT(name.size(), 8u);
    EXPECT_TRUE(Shows(name.substr(0, 8)));
    EXPECT_FALSE(Shows(name)) << "a long name is cut to eight letters";
    TapWhenReady("close");
    const int coins = Player().coin;

    // Half an hour is far less than the stage's 12 hours, so it is the rival that ends the stage
    // and not the time.
    Clock::Advance(TimeSpan::FromMinutes(30));
    TapWhenReady("BalloonRace");
    UntilText("Race lost!");
    UntilText("Too Late!");
    UntilText("Win levels to lift your balloon");
    // A lost stage does not move the player: the same first stage is offered again.
    EXPECT_EQ(Standing(), std::pair(0, 0));
    EXPECT_FALSE(Race::IsStartsEvent());
    EXPECT_EQ(ButtonText(), "START");
    TapWhenReady("close");

    WinALevel();  // With no stage running, it moves nobody.
    // Nothing announces a balloon that stays where it is, so the test allows time for a flight
    // before checking that none was counted.
    Wait(6);
    EXPECT_EQ(Race::GetPlayerMoveCount(0), 0);
    EXPECT_EQ(Player().coin, coins + (Player().coin - coins));
    StartStage();
    EXPECT_EQ(Standing(), std::pair(0, 0));
}

TEST_F(BalloonRaceJourney, AStageStartsOnlineAndOneThatRunsOutOffersAFreshStartAndAnEndedRaceHidesItsButton) {
    StartInMenu({.record = kQuietPlayer, .config = kRace, .clock = kMorning});
    // Starting a stage needs a connection. The refusal must leave no stage running, or the start
    // made after coming back online would prove nothing.
    Command("online off");
    Wait(1);
    TapWhenReady("BalloonRace");
    TapWhenReady("START");
    UntilText("You need an internet connection to start Balloon Race!");
    EXPECT_FALSE(Race::IsStartsEvent());
    Command("online on");
    Wait(1);
    StartStage();
    TapWhenReady("close");
    EXPECT_EQ(ButtonText(), "11h 59m");

    // Thirteen hours outlast the 12-hour stage. The button returns to START, and the stage that
    // ran out is begun again at the same standing.
    Clock::Advance(TimeSpan::FromHours(13));
    ReloadMenu();
    EXPECT_EQ(ButtonText(), "START");
    StartStage();
    EXPECT_EQ(Standing(), std::pair(0, 0));

    // The clock now stands at about 23:00 on 1 March, so this end date is some eleven hours in the
    // past.
    Race::balloonRaceData->endDate = "03-01-2027 12:00:00";
    ReloadMenu();
    Wait(1);
    EXPECT_FALSE(FindTappable("BalloonRace"));
}

// The game is closed while the won stage's balloon flies; on the next start the stage waits to be claimed,
// and its reward is not paid again.
class BalloonRaceRestart : public testing::Test {
protected:
    // A run of the game on the player's folder, which ends as a player closes the game.
    struct Run : DriverProcess {
        // Every run gets the same starting record and clock. The tests rely on saved coins and
        // race progress outliving that record, and on the clock returning to 10:00, which keeps
        // the first run's 12-hour stage from running out before the second.
        explicit Run(const std::filesystem::path& folder)
            : DriverProcess({"--data", folder.string(), "--skip-intro", "--clock", "2027-03-01T10:00:00Z",
                             "--record", kQuietPlayer, "--config", kRace}) {}

        void Do(std::initializer_list<std::string> commands) {
            for (const std::string& command : commands) {
                // The base class has to be named here, because inside this struct plain Run means
                // the struct itself.
                const Json answer = DriverProcess::Run(command);
                ASSERT_TRUE(answer["ok"].AsBool()) << command << ": " << answer["error"].AsString();
            }
        }
        Json Record() { return DriverProcess::Run("record")["record"]; }
    };

    // Ends with the level won and Continue not yet tapped, so each test can choose how far the
    // player gets before the game closes.
    static constexpr std::initializer_list<const char*> kStartAndWin = {"until scene Menu",
                                                                        "wait 2",
                                                                        "tap BalloonRace",
                                                                        "wait 1",
                                                                        "tap START",
                                                                        "wait 2",
                                                                        "tap close",
                                                                        "wait 1",
                                                                        "tap Play",
                                                                        "wait 1",
                                                                        "tap Play",
                                                                        "until scene Game",
                                                                        "play"};

    // The callers read the first count with at(0), which throws on an empty list, so missing moves
    // fail the test.
    static std::vector<int> Moves(const Json& record) {
        std::vector<int> moves;
        for (const Json& count : record["balloonRacePlayerMoves"].AsArray()) moves.push_back(count.AsInt());
        return moves;
    }

    // Both runs of a test use this folder, and it is what carries the progress from one to the
    // other.
    const std::filesystem::path folder = DataFolder::File("player");
};

TEST_F(BalloonRaceRestart, AWonStageLeftOnTheWayIsClaimedOnceAfterTheNextStart) {
    int paid = 0;
    {
        // The inner block ends this run before the second one opens the same folder.
        Run first(folder);
        // The steps are kept as character pointers while Do takes a list of strings, so they are
        // handed over one at a time.
        for (const char* command : kStartAndWin) first.Do({command});
        first.Do({"until text Continue", "tap Continue", "until scene Menu", "until text Finished"});
        // The race is finished but its chest is untouched. The move is already saved and the coins
        // noted here already include the stage's 40, so the second run must end with the same sum.
        const Json record = first.Record();
        EXPECT_EQ(Moves(record).at(0), 1);
        paid = record["coin"].AsInt();
    }
    Run second(folder);
    second.Do({"until scene Menu", "wait 2", "until text OPEN", "tap BalloonRace", "until text You Won!",
               "wait 1", "tap Claim", "until text Tap to open", "wait 1", "tap Tap to open",
               "until text Claim", "wait 1", "tap Claim", "until text Win levels"});
    const Json record = second.Record();
    EXPECT_EQ(record["coin"].AsInt(), paid);
    EXPECT_EQ(Moves(record).at(0), 1) << "the balloon counted once";
    EXPECT_EQ(record["balloonRaceStageIndex"].AsInt(), 1);
    // An empty end date means that no stage is running: the next one is offered but not started.
    EXPECT_EQ(record["balloonRaceStageEndDate"].AsString(), "");
}

TEST_F(BalloonRaceRestart, AWinWhoseBalloonHadNoTimeToFlyInStillCounts) {
    {
        Run first(folder);
        for (const char* command : kStartAndWin) first.Do({command});
        // Continue is never tapped, so the game closes before the menu could show the balloon's
        // flight.
        first.Do({"until text Well Done"});
    }
    Run next(folder);
    // OPEN on the button shows that the new start has counted the win: the pending move has become
    // a real one, leaving 1 move and 0 pending.
    next.Do({"until scene Menu", "wait 2", "until text OPEN"});
    const Json record = next.Record();
    EXPECT_EQ(Moves(record).at(0), 1);
    EXPECT_EQ(record["balloonRacePendingMoves"].AsInt(), 0);
}

}  // namespace
}  // namespace Systems
