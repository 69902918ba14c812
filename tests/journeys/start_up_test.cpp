#include <cstdio>
#include <filesystem>

#include <sys/wait.h>

#include "core/splash/splash_checks.h"
#include "engine/content/catalogue.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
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

TEST(AppVersion, IsComparedNumberByNumber) {
    const auto version = AppVersionChecker::ParseVersion;
    EXPECT_LT(version("1.9.10"), version("1.10.0"));
    EXPECT_LT(version("1.10"), version("1.10.1"));
    EXPECT_EQ(version("2"), version("2.0.0"));
    for (const char* unreadable : {"", "soon", "1.x", "1..2"}) EXPECT_EQ(version(unreadable), version("0"));
}

// Runs the driver's program on one player's folder, time after time.
class Restart : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    Outcome Play(std::string_view options, std::string_view script) const {
        const auto program = Catalogue::DefaultFolder().parent_path() / "stackmoor-drive";
        const std::string command = fmt::format("printf '{}' | '{}' --data '{}' {} 2>&1", script,
                                                program.string(), folder.string(), options);
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
        return {WEXITSTATUS(pclose(pipe)), output};
    }

    const std::filesystem::path folder = DataFolder::File("player");
};

TEST_F(Restart, KeepsTheConsentAndTheRecordAndSetsADamagedOneAside) {
    EXPECT_EQ(Play(R"(--record '{"coin": 4321}')", "until text Accept\\nwait 1\\ntap Accept").status, 0);
    const Outcome second = Play("", "until scene NewGameTutorial\\nrecord");
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr(R"("coin":4321)"));

    const std::string cut = ReadFile(folder / "player.save").data.substr(0, 500);
    WriteFileAtomically(folder / "player.save", cut);
    EXPECT_THAT(Play("", "record").output, HasSubstr(R"("coin":900)"));
    EXPECT_EQ(ReadFile(folder / "player.save.damaged-1").data, cut);
}

TEST_F(Restart, TheSameSeedGivesTheSameRun) {
    const auto run = [&] {
        std::filesystem::remove_all(folder);
        return Play("--level 1 --seed 7", "wait 3\\ntap 270 480\\nwait 1\\nscreen\\nrecord").output;
    };
    const std::string first = run();
    EXPECT_THAT(first, HasSubstr(R"("scene":"Game")"));
    EXPECT_EQ(run(), first);
}

TEST_F(Restart, AFailedCommandOrASecondCopyEndsWithAFailure) {
    const Outcome failed = Play("", "tap Nothing\\nwait 1");
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.output,
                testing::AllOf(HasSubstr(R"({"ok":false,"error")"), HasSubstr(R"({"ok":true})")));

    DataFolder::Open(folder);
    const Outcome second = Play("", "");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.output, fmt::format("Stackmoor is already running on {}.\n", folder.string()));
}

}  // namespace
}  // namespace Systems
