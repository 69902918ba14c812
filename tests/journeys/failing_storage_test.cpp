// Storage that fails under the game: a full disk, a failing write, damaged cached files, a backend that
// cannot open its database. The game plays on, keeps the last good record and sets nothing good aside.
#include "core/record/save_manager.h"
#include "platform/device/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/encrypted_file.h"
#include "platform/storage/files.h"
#include "support/drive_process.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using testing::HasSubstr;
using testing::Not;
using FailingStorage = GameTest;

PlayerDataState SavedRecord() {
    const FileResult read = SaveManager::SecureFile().Read();
    if (!read) Drive::Fail("The save cannot be read: {}", read.error);
    return FromJson<PlayerDataState>(Json::Parse(read.data));
}

std::vector<std::string> SetAside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            names.push_back(entry.path().string());
    }
    return names;
}

TEST_F(FailingStorage, AFullDiskKeepsTheLastRecordTellsThePlayerOnceAndSavesWhenSpaceReturns) {
    StartInMenu({.record = R"({"level": 45, "coin": 4321})"});
    int toldOf = 0;
    bool wasShowing = false;
    afterEachStep = [&] {
        const bool isShowing = Shows(SaveManager::kCannotSaveText);
        toldOf += isShowing && !wasShowing;
        wasShowing = isShowing;
    };
    Platform::FailWritesAfter(0);
    Command("campaign 48");
    Command("pause");
    Command("resume");
    EXPECT_EQ(SavedRecord().level, 45);
    EXPECT_EQ(SavedRecord().coin, 4321);
    EXPECT_EQ(toldOf, 1);

    Platform::FailWritesAfter(std::nullopt);
    Command("campaign 49");
    afterEachStep = {};
    EXPECT_EQ(SavedRecord().level, 49);
    EXPECT_EQ(SavedRecord().coin, Player().coin);
    EXPECT_THAT(SetAside(Platform::DataFolder::Path()), testing::IsEmpty());
}

// The write that fails is each one in turn: the record on the disk is always one that was whole.
TEST_F(FailingStorage, AWriteThatFailsAnywhereLeavesARecordThatLoads) {
    StartInMenu({.record = R"({"level": 30})"});
    for (int writes = 0; writes < 6; ++writes) {
        const int confirmed = SavedRecord().level;
        Platform::FailWritesAfter(writes);
        Command(fmt::format("campaign {}", Player().level + 1));
        Platform::FailWritesAfter(std::nullopt);
        EXPECT_GE(SavedRecord().level, confirmed) << writes;
    }
    Command("pause");
    EXPECT_EQ(SavedRecord().level, Player().level);
    EXPECT_THAT(SetAside(Platform::DataFolder::Path()), testing::IsEmpty());
}

// A disk that fails to read the save has not shown it damaged. A failure that passes costs nothing; one that
// lasts leaves the save as it was, says so, and the next start that reads it has the progress.
TEST_F(FailingStorage, ASaveThatFailsToBeReadIsTriedAgainAndNeverWrittenOver) {
    const std::filesystem::path folder = Platform::DataFolder::File("player");
    const std::filesystem::path save = folder / "player.save";
    const auto startFailingReads = [&](int failures) {
        Platform::FailReadsOf(save, failures);
        Start({.data = folder.string()});  // Without the driver's own read.
    };
    ASSERT_EXIT((StartInMenu({.data = folder.string(), .record = R"({"level": 12})"}), std::_Exit(0)),
                testing::ExitedWithCode(0), "");
    ASSERT_EXIT((startFailingReads(1), UntilScene("Menu"), std::_Exit(Player().level)),
                testing::ExitedWithCode(12), "");

    const std::string kept = Platform::ReadFile(save).data;
    startFailingReads(1000);
    UntilText(SaveManager::kCannotReadText);
    EXPECT_EQ(Player().level, 1);
    Wait(5);
    Command("pause");
    Platform::FailReadsOf({});
    EXPECT_TRUE(Platform::ReadFile(save).data == kept) << "written over";
    EXPECT_THAT(SetAside(folder), testing::IsEmpty());
    EXPECT_THAT(StartAgain(folder, "", "until scene Menu\nrecord").output, HasSubstr(R"("level":12,)"));
}

// A backend folder that is a file, or a database that is a folder, is set aside as damaged data is, and the
// embedded backend starts afresh: a purchase goes through. Above level 20 the menu also lists teams, which
// once followed a reference that a missing database left empty.
TEST(BackendOfTheWrongKind, IsSetAsideAndTheBackendStartsAfresh) {
    const std::function<void(const std::filesystem::path&)> damages[] = {
        [](const auto& backend) { ASSERT_TRUE(Platform::WriteFileAtomically(backend, "")); },
        [](const auto& backend) { std::filesystem::create_directories(backend / "backend.sqlite" / "x"); },
    };
    for (const auto& damage : damages) {
        const std::filesystem::path folder = Platform::DataFolder::File("player");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        damage(folder / "backend");
        const DriveOutcome outcome =
            RunDrive(folder, R"(--skip-intro --record '{"level": 21, "coin": 1000}')", R"(until scene Menu
wait 3
tap AddCoins
wait 1
drag 270 800 270 150 0.4
wait 1
drag 270 800 270 150 0.4
wait 1
tap Buy_COIN_1
wait 1
tap ConfirmPurchase
until text Okay
record)");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_THAT(outcome.output, Not(HasSubstr("Purchase Failed")));
        EXPECT_THAT(outcome.output, Not(HasSubstr(R"("coin":1000,)")));
        EXPECT_THAT(SetAside(folder), testing::ElementsAre(HasSubstr("backend.damaged-1")));
    }
}

// A cached file that is sealed well but holds another shape is set aside, and what it held is fetched again.
TEST(DamagedCache, IsSetAsideAndTheGameStarts) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"online/user", "5"},
        {"online/user", R"({"user": {"userId": []}, "refreshToken": "r"})"},
        {"online/user", R"({"user": [], "refreshToken": {}})"},
        {"online/remote_config", R"({"entries": 5, "fetchTime": 1})"},
        {"online/remote_config", R"({"entries": {}, "fetchTime": "soon"})"},
        {"online/social_login", R"({"token": 1})"},
        {"purchases", "5"},
        {"purchases", R"([{"id": {}, "productId": "coin_1"}])"},
        {"online/user", "not json"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", name, content));
        const std::filesystem::path folder = Platform::DataFolder::File("player");
        std::filesystem::remove_all(folder);
        ASSERT_EQ(RunDrive(folder, R"(--skip-intro --record '{"coin": 4321}')", "until scene Menu").status,
                  0);
        const Platform::EncryptedFile file{folder / name, Platform::Settings::Text("save.key")};
        ASSERT_TRUE(file.Write(content));
        const DriveOutcome again = RunDrive(folder, "--skip-intro", "until scene Menu\nwait 2\nrecord");
        EXPECT_EQ(again.status, 0) << again.output;
        EXPECT_THAT(again.output, HasSubstr(R"("coin":4321)"));
        EXPECT_TRUE(std::filesystem::exists(file.path.string() + ".damaged-1"));
    }
}

}  // namespace
}  // namespace Systems
