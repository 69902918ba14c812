/*
 * Checks that saved data survives damage, interrupted writes and a full disk, and that settings,
 * ciphers and links reject bad input. The tests work on real files and use system means to provoke
 * failures: a killed child process and a limit on file size. A recurring rule is that a failed
 * read differs from a damaged file, since a later read may still succeed.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/storage/ciphers.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/encrypted_file.h"
#include "platform/storage/kept_json.h"

namespace Platform {

TEST(EncryptedFile, NoticesEveryAlteredByteEveryCutAndAWrongPassword) {
    const EncryptedFile file{DataFolder::File("save"), "password"};
    EXPECT_FALSE(file.Exists());
    ASSERT_TRUE(file.Write("level 12"));
    EXPECT_EQ(file.Read().data, "level 12");
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_TRUE((EncryptedFile{file.path, "another"}.Read().isDamaged));
    // The failure covers one read: the next fails without being called damaged, and the one after
    // it succeeds.
    FailReadsOf(file.path);
    const FileResult unread = file.Read();
    EXPECT_FALSE(unread);
    EXPECT_FALSE(unread.isDamaged);
    EXPECT_EQ(file.Read().data, "level 12");

    const std::string whole = ReadFile(file.path).data;
    EXPECT_EQ(whole.find("level"), whole.npos);
    // Every position is tried twice, once with one bit flipped and once with the data cut off
    // there, down to nothing at all. Unsealing in memory spares a file write for each case.
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string altered = whole;
        altered[i] ^= 1;
        EXPECT_THROW(Unseal(altered, file.password), CipherError) << i;
        EXPECT_THROW(Unseal(whole.substr(0, i), file.password), CipherError) << i;
    }
}

TEST(EncryptedFile, AKillWhileWritingLeavesTheOldOrTheNewContent) {
    const EncryptedFile file{DataFolder::File("save"), "password"};
    // The two versions differ in length and in every letter, so a mixture or a cut matches
    // neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_TRUE(file.Write(versions[0]));
    for (int round = 1; round <= 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot go on to run the remaining tests as a
            // second process.
            for (int i = 0;; ++i) file.Write(versions[i % 2]);
        }
        // The delay grows from 0.4 ms to 12 ms over the rounds, so that the kill strikes at
        // different stages of a write.
        usleep(round * 400);
        kill(writer, SIGKILL);
        // Waiting for the child makes sure that nothing is still writing when the file is read.
        waitpid(writer, nullptr, 0);
        const std::string content = file.Read().data;
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << round;
    }
}

TEST(EncryptedFile, AFullDiskIsReportedAndLeavesTheOldFile) {
    const EncryptedFile file{DataFolder::File("save"), "password"};
    ASSERT_TRUE(file.Write("old"));
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 100 bytes on file size plays the part of a full disk. The hard limit stays as it
    // was, because an ordinary process could not raise it again afterwards.
    const rlimit full{100, usual.rlim_max};
    // By default this signal ends the process when the limit is exceeded; ignored, it lets the
    // write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const FileResult result = file.Write(std::string(1000, 'n'));
    // The limit applies to the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(result);
    EXPECT_EQ(file.Read().data, "old");
}

// A value that the disk failed to read this time is neither set aside nor written over: the next run has it.
TEST(KeptJson, AFileThatFailsToBeReadIsKeptAsItIs) {
    const auto folder = DataFolder::File("kept");
    KeptJson(folder, "user").Set(Engine::Json::Object({{"id", "first"}}));
    FailReadsOf(folder / "user");
    KeptJson unread(folder, "user");
    EXPECT_TRUE(unread.Get().IsNull());
    unread.Set(Engine::Json::Object({{"id", "second"}}));
    // A new object reads the file afresh and finds the first value, so the second one never
    // reached the disk.
    EXPECT_EQ(KeptJson(folder, "user").Get()["id"], Engine::Json("first"));
    EXPECT_FALSE(std::filesystem::exists(folder / "user.damaged-1"));
}

TEST(DataFolder, IsClaimedOnceAndItsSettingsOverrideTheDefaults) {
    const auto folder = DataFolder::File("player");
    DataFolder::Open(folder);
    EXPECT_THROW(DataFolder::Open(folder), std::runtime_error);

    // The file is written after the folder was opened, so settings must not be read before the
    // first lookup. The value holds an equals sign of its own, so only the first one on the line
    // separates, and the carriage return is not part of the value.
    WriteFileAtomically(folder / "settings.conf",
                        "# app.version = 3\nlink.terms = https://a.example/?b=c\r\n");
    EXPECT_EQ(Settings::Text("link.terms"), "https://a.example/?b=c");
    EXPECT_EQ(Settings::Text("app.version"), "1.0.0");
}

TEST(DataFolder, ASettingNotInTheFormOfItsDefaultIsReportedAndTheDefaultKept) {
    const auto folder = DataFolder::File("player");
    DataFolder::Open(folder);
    WriteFileAtomically(folder / "settings.conf",
                        "save.key =\n"
                        "content.accessToken = not hexadecimal at all!\n"
                        "adverts.gameId = many\n"
                        "link.terms =   \n"
                        "gameAnalytics.gameKey = 00112233445566778899aabbccddeeff\n"
                        "backend.country = \n");
    std::vector<std::string> warnings;
    Engine::Log::SetListener([&](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Warning) warnings.emplace_back(line);
    });
    for (const char* name : {"save.key", "content.accessToken", "adverts.gameId", "link.terms"})
        EXPECT_EQ(Settings::Text(name), Settings::Default(name)) << name;
    EXPECT_EQ(Settings::Text("gameAnalytics.gameKey"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(Settings::Text("backend.country"), "");
    Engine::Log::SetListener({});
    // There is one warning for each of the four rejected lines and none for the others. The
    // warnings leave out the value itself, since it could be a secret typed in the wrong form.
    EXPECT_EQ(warnings.size(), 4);
    for (const std::string& warning : warnings)
        EXPECT_THAT(warning, testing::Not(testing::HasSubstr("many")));
}

// The expected texts are fixed, so a change that still decrypts its own output but breaks data
// exchanged with others is noticed. The five bytes of "hello" are padded to one block of eight,
// and a ciphertext of five bytes is refused because it is no whole number of blocks.
TEST(Ciphers, AgreeWithOtherImplementations) {
    const std::string key = Md5("key");
    EXPECT_EQ(ToBase64(key), "PG4LipwVIkqCKLmpjKFTHQ==");
    EXPECT_EQ(ToBase64(TripleDesEncrypt("hello", key)), "QBrjwMuP2qw=");
    EXPECT_EQ(TripleDesDecrypt(FromBase64("QBrjwMuP2qw="), key), "hello");
    EXPECT_THROW(FromBase64("not*base"), CipherError);
    EXPECT_THROW(TripleDesDecrypt("short", key), CipherError);
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    Device::OpenUrl("file:///bin/sh");
    // The ampersand has to be escaped, or the mail program would take the rest of the subject for
    // another field.
    Device::OpenUrl("mailto:a@b.example?subject=" + Device::EscapeUrl("Tea & cake"));
    EXPECT_THAT(Device::TakeRequests(),
                testing::ElementsAre("open mailto:a@b.example?subject=Tea%20%26%20cake"));
}

}  // namespace Platform
