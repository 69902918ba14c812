/*
 * Checks the game's first screens, and what a restart finds after a normal end, a damaged save or
 * a kill. The first tests start the game inside the test's own process, and one compares version
 * numbers without starting it. The Restart tests run the driver's program on one player's folder,
 * so that each run reads what the run before it saved, and judge it by its exit status and printed
 * answers. A kill comes either at a moment armed by the script or from outside, while the game is
 * saving. Afterwards the record must load, with no file set aside as damaged.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/splash/splash_checks.h"
#include "engine/content/catalogue.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "support/drive_process.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StartUp = GameTest;

TEST_F(StartUp, ANewPlayerPassesTheConsentThenTheUpdateOfferAndMeetsTheTutorial) {
    Start({.config = R"({"VersionCheckAndroid": "1.0.1"})"});
    UntilText("Accept");
    Wait(5);
    Tap("Terms");
    Tap("Accept");
    Wait(1);
    Tap("Update");
    // Opening the terms leaves the consent up, and Update leaves its offer up: Accept and Later
    // are still there to be tapped.
    EXPECT_THAT(Device::TakeRequests(), ElementsAre("open " + Settings::Text("link.terms"),
                                                    "open " + Settings::Text("link.playStore")));
    Tap("Later");
    UntilScene("NewGameTutorial");
}

TEST_F(StartUp, GoesOnWithoutAConnection) {
    Start({.skipIntro = true});
    Command("online off");
    UntilScene("Menu");
}

TEST_F(StartUp, GoesOnWhenTheCurrentMapCannotBeLoaded) {
    Start(
        {.skipIntro = true, .config = R"({"MetaMapDictionaryNew": {"0": {"Index": 0, "Address": "gone"}}})"});
    UntilScene("Menu");
}

TEST(AppVersion, IsComparedNumberByNumber) {
    const auto version = AppVersionChecker::ParseVersion;
    // As text, 1.9.10 would come after 1.10.0, since 9 sorts after 1. Missing parts count as 0, so
    // 1.10 is 1.10.0.
    EXPECT_LT(version("1.9.10"), version("1.10.0"));
    EXPECT_LT(version("1.10"), version("1.10.1"));
    EXPECT_EQ(version("2"), version("2.0.0"));
    // One unreadable part makes the whole version 0: "1.x" gives 0, not 1.
    for (const char* unreadable : {"", "soon", "1.x", "1..2"}) EXPECT_EQ(version(unreadable), version("0"));
}

// Runs the driver's program on one player's folder, time after time.
class Restart : public testing::Test {
protected:
    DriveOutcome Play(std::string_view options, std::string_view script) const {
        return RunDrive(folder, options, script);
    }

    // Starts the driver on the folder with its input and output through pipes.
    pid_t Spawn(int& input, int& output) const {
        // In each pair, end 0 is read and end 1 is written. The caller gets the writing end of the
        // game's input and the reading end of its output, and has to close both and wait for the
        // process.
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) return -1;
        const pid_t game = fork();
        if (game == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            std::freopen("/dev/null", "w", stderr);
            // The copies on the standard streams stay open. Left open here, the game's own writing
            // end of its input would keep it from ever seeing that input end.
            for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(end);
            execl(DriveProgram().c_str(), "stackmoor-drive", "--data", folder.c_str(), nullptr);
            // Reached only when the program could not be started. _exit leaves out the exit
            // handlers and buffered output copied from the test process.
            _exit(127);
        }
        // While the test held the game's writing end too, the death of the game would not end its
        // output, and a read would go on waiting.
        close(toGame[0]);
        close(fromGame[1]);
        input = toGame[1];
        output = fromGame[0];
        return game;
    }

    const std::filesystem::path folder = DataFolder::File("player");
};

TEST_F(Restart, KeepsTheConsentAndTheRecordAndSetsADamagedOneAside) {
    EXPECT_EQ(Play(R"(--record '{"coin": 4321}')", "until text Accept\nwait 1\ntap Accept").status, 0);
    const DriveOutcome second = Play("", "until scene NewGameTutorial\nrecord");
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr(R"("coin":4321)"));

    // A save cut off after 500 bytes, which has to be shorter than the whole for this to damage
    // it. The game then starts from a new player's 900 coins and keeps the cut file byte for byte.
    const std::string cut = ReadFile(folder / "player.save").data.substr(0, 500);
    WriteFileAtomically(folder / "player.save", cut);
    EXPECT_THAT(Play("", "record").output, HasSubstr(R"("coin":900)"));
    EXPECT_EQ(ReadFile(folder / "player.save.damaged-1").data, cut);
}

// A save key in the data folder's settings, mistyped or new, never costs the save made under the build's own.
TEST_F(Restart, ASaveKeyInTheSettingsNeverSetsTheSaveAside) {
    ASSERT_EQ(Play(R"(--skip-intro --record '{"coin": 4321}')", "record").status, 0);
    for (const std::string& line :
         std::vector<std::string>{"save.key =", "save.key = 1234", "save.key = " + std::string(64, 'a')}) {
        WriteFileAtomically(folder / "settings.conf", line);
        const DriveOutcome next = Play("--skip-intro", "until scene Menu\nrecord");
        EXPECT_EQ(next.status, 0) << line << next.output;
        EXPECT_THAT(next.output, HasSubstr(R"("coin":4321)")) << line;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "player.save.damaged-1"));
}

// The game kills itself at a chosen moment of a win's reward, a save, a file's write or a purchase. The next
// start loads the record, sets nothing aside, keeps the level that was saved, and pays a purchase once. Each
// run has a seed of its own, as each device has a clock of its own, so that the store's ids differ.
TEST_F(Restart, AKillAtAChosenMomentLosesNothingAndPaysNothingTwice) {
    constexpr std::string_view kBuy =
        "until scene Menu\nwait 1\ntap AddCoins\nwait 1\ndrag 270 800 270 150 0.4\nwait 1\n"
        "drag 270 800 270 150 0.4\nwait 1\ntap Buy_COIN_1\nwait 1\ntap ConfirmPurchase\nwait 3\n";
    // Starts the game again to read one member of its record, with two seconds for an unfinished
    // purchase to be paid. The output holds an answer for each command, so the last one, found
    // from the end, is that of "record".
    const auto saved = [&](std::string_view member) {
        const DriveOutcome start = Play("", "until scene Menu\nwait 2\nrecord");
        EXPECT_EQ(start.status, 0) << start.output;
        const Json answer = Json::Parse(start.output.substr(start.output.rfind("{\"ok\"")));
        return answer["record"][member].AsInt();
    };
    ASSERT_EQ(Play(R"(--skip-intro --record '{"level": 30}')", "record").status, 0);
    int coin = saved("coin");
    ASSERT_EQ(Play("--seed 100", std::string(kBuy)).status, 0);
    // What the pack pays is measured in a run that is not killed. At 0, the check after the killed
    // purchase would pass with nothing paid.
    const int pack = saved("coin") - coin;
    ASSERT_GT(pack, 0);

    // A process ended by a signal is reported as 128 plus its number, here 128 + 9 = 137. Another
    // status means that the armed moment did not come.
    constexpr int kKilled = 128 + SIGKILL;
    const std::pair<const char*, int> moments[] = {{"reward", 1}, {"save", 2},  {"write", 3}, {"purchase", 1},
                                                   {"reward", 2}, {"write", 1}, {"save", 1},  {"write", 2}};
    // The seeds run from 101 to 108. The killed purchase comes fourth, with 104, and so differs
    // from the measured one, made with 100.
    for (int seed = 101; const auto& [moment, pass] : moments) {
        SCOPED_TRACE(fmt::format("{} {}", moment, pass));
        const int level = saved("level");
        coin = saved("coin");
        const bool buys = std::string_view(moment) == "purchase";
        const std::string play = fmt::format("until scene Menu\ncampaign {}\n", level + 3);
        const DriveOutcome killed = Play(fmt::format("--seed {}", seed++),
                                         fmt::format("arm {} {}\n{}", moment, pass, buys ? kBuy : play));
        EXPECT_EQ(killed.status, kKilled) << killed.output;
        EXPECT_GE(saved("level"), level);
        // Neither lost, which would leave the coins as they were, nor paid twice, which would add
        // two packs. Only this run is checked, as the others win levels, which may pay coins too.
        if (buys) EXPECT_EQ(saved("coin"), coin + pack);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("damaged")));
    }
}

// Each pause saves the record; the game is killed while it goes on pausing, a few answers in.
TEST_F(Restart, AKillWhileSavingLeavesARecordThatLoads) {
    std::filesystem::remove_all(folder);
    ASSERT_EQ(Play(R"(--record '{"coin": 4321}')", "record").status, 0);
    // Writing to a game that has already died then returns an error, which the assertion below
    // reports, instead of ending the test process.
    std::signal(SIGPIPE, SIG_IGN);
    constexpr int kRounds = 40;
    constexpr int kAnswerTimeoutMs = 30'000;
    for (int round = 0; round < kRounds; ++round) {
        int input = -1, output = -1;
        const pid_t game = Spawn(input, output);
        ASSERT_GT(game, 0);
        std::string script;
        // 200 pairs of 13 bytes make 2600, which a pipe holds at once, so the write does not wait
        // for the game. At most 10 answers are awaited, so plenty of pauses are left when the kill
        // comes.
        for (int i = 0; i < 200; ++i) script += "pause\nresume\n";
        ASSERT_EQ(write(input, script.data(), script.size()), static_cast<ssize_t>(script.size()));
        // Every other answer is that of a pause, whose save has just been made.
        for (int answers = 0; answers < 2 + round % 9;) {
            pollfd answer{.fd = output, .events = POLLIN};
            ASSERT_EQ(poll(&answer, 1, kAnswerTimeoutMs), 1) << "The game stopped answering";
            char byte;
            ASSERT_EQ(read(output, &byte, 1), 1);
            answers += byte == '\n';
        }
        // The delay grows by 37 microseconds a round, from 0 to 39 * 37 = 1443, so that the kill
        // falls at different points of the work.
        usleep(round * 37 % 1500);
        kill(game, SIGKILL);
        // The killed game must be gone before the next run, since a folder still in use is
        // refused.
        waitpid(game, nullptr, 0);
        close(input);
        close(output);

        const DriveOutcome next = Play("", "record");
        ASSERT_EQ(next.status, 0) << round << next.output;
        ASSERT_THAT(next.output, HasSubstr(R"("coin":4321)")) << round;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            ASSERT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("damaged"))) << round;
    }
}

TEST_F(Restart, TheSameSeedGivesTheSameRun) {
    const auto run = [&] {
        // Without this the second run would start from the record that the first one left.
        std::filesystem::remove_all(folder);
        return Play("--level 1 --seed 7", "wait 3\ntap 270 480\nwait 1\nscreen\nrecord").output;
    };
    const std::string first = run();
    // Two runs that failed in the same way would also be equal, so the first must have reached the
    // level.
    EXPECT_THAT(first, HasSubstr(R"("scene":"Game")"));
    EXPECT_EQ(run(), first);
}

TEST_F(Restart, AFailedCommandOrASecondCopyEndsWithAFailure) {
    // A failed command does not stop the script: the wait after it still answers, and the failure
    // shows in the exit status.
    const DriveOutcome failed = Play("", "tap Nothing\nwait 1");
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.output,
                testing::AllOf(HasSubstr(R"({"ok":false,"error")"), HasSubstr(R"({"ok":true})")));

    // The test process itself is the first copy, holding the folder while the driver tries to open
    // it.
    DataFolder::Open(folder);
    const DriveOutcome second = Play("", "");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.output, fmt::format("Stackmoor is already running on {}.\n", folder.string()));
}

}  // namespace
}  // namespace Systems
