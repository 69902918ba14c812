// The player record: what survives a restart, damage and adoption, and the typed access to it.
#include <climits>

#include <gmock/gmock.h>

#include "core/record/data_manager.h"
#include "core/record/record_ranges.h"
#include "core/record/save_data_helper.h"
#include "core/record/save_manager.h"
#include "engine/base/log.h"
#include "engine/object/frame.h"
#include "platform/storage/data_folder.h"

namespace Systems {
namespace {

using enum PlayerDataType;

// Stands in for closing and starting the game. Frames run after the old manager is destroyed so
// that it is gone before the new one is added. The coin is then spoilt with -1, so a value left in
// memory cannot pass for one that was loaded.
void Restart() {
    if (const auto running = SaveManager::Instance()) Destroy(running->object);
    Frame::RunFor(0.1f);
    Player().coin = -1;
    Scenes::Persistent().AddChild("Saves").Add<SaveManager>();
}

// A change is on the disk at the end of the frame that made it, and a pause saves what changed before it.
TEST(Save, KeepsWhatAFrameChangedOrAPauseFoundAndFillsInNewFields) {
    Restart();
    EXPECT_EQ(Player().coin, 900);
    // Reads the file through its decryption, so comparisons are made on the record and not on raw
    // bytes.
    const auto onTheDisk = [] { return Json::Parse(SaveManager::SecureFile().Read().data); };
    // Letters outside ASCII and embedded quotes have to survive the escaping.
    Player().userInfo.playerName = "Zoë \"Z\"";
    Player().metaProgression.activatedBuildings = {2, 0};
    Player().gameVersion = GameConstants::appVersion();
    Frame::SetPaused(true);
    // No frame has run since the changes: the pause itself did the saving.
    EXPECT_EQ(onTheDisk(), ToJson(Player()));
    Frame::SetPaused(false);
    Player().star = 77;
    // A single frame is enough for a change to reach the disk, with no explicit save call.
    Frame::Run(1.0f / 60);
    EXPECT_EQ(onTheDisk()["star"], Json(77));
    const Json saved = ToJson(Player());
    Restart();
    EXPECT_EQ(ToJson(Player()), saved);
    EXPECT_FALSE(saved.Contains("claimedBrooms"));

    // A record with most fields absent, also inside the nested object. They must take their
    // defaults, such as 5 lives and round 1, while the level of 12 is kept.
    ASSERT_TRUE(SaveManager::SecureFile().Write(R"({"level":12,"leagueProgression":{"scoreCurrent":4}})"));
    Restart();
    EXPECT_EQ(Player().level, 12);
    EXPECT_EQ(Player().life, 5);
    EXPECT_EQ(Player().leagueProgression.roundCurrent, 1);
}

TEST(Save, SetsAnUnreadableFileAsideInsteadOfWritingOverIt) {
    const EncryptedFile file = SaveManager::SecureFile();
    // Four ways to be unreadable: cut to 40 bytes, encrypted under another key, valid JSON with
    // the wrong type for a field, and valid JSON that is no record at all.
    const std::function<void()> damages[] = {
        [&] { std::filesystem::resize_file(file.path, 40); },
        [&] {
            EncryptedFile{file.path, "another key"}.Write("{}");
        },
        [&] { file.Write(R"({"level":[]})"); },
        [&] { file.Write("null"); },
    };
    int count = 0;
    for (const auto& damage : damages) {
        Restart();
        damage();
        // Taken as raw bytes, so that the copy set aside can be compared exactly, encryption
        // included.
        const std::string damaged = ReadFile(file.path).data;
        Restart();
        EXPECT_EQ(Player().coin, 900);
        EXPECT_TRUE(file.Read());
        // The number rises with each round, from 1 to 4: an earlier damaged file is never replaced
        // by a later one.
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.path.string(), ++count)).data, damaged);
    }
}

TEST(Save, BringsEveryNumberIntoRangeOnLoadAndNeverSetsTheFileAsideForIt) {
    constexpr int kMost = RecordRanges::kMostAmount;
    struct Case {
        std::string_view saved;
        int level, coin, life, taskChest, prizeBar, attemptLevel;
    };
    // Level is held between 1 and 1,000,000, life between 0 and 5 here, and the attempt level goes
    // no lower than -1. In the third case the last of two equal keys counts: coin 50 then -7 gives
    // 0, and level 12 then -4 gives 1. Absent fields take their defaults, so life is 5 there.
    const Case cases[] = {
        {R"({"level": -2147483648, "coin": -5, "life": -1, "taskChest": -3, "currentPrizeBarIndex": -2})", 1,
         0, 0, 0, 0, -1},
        {R"({"level": 2147483647, "coin": 2147483647, "taskChest": 99999999999, "life": 1e300})", 1'000'000,
         kMost, 5, kMost, 0, -1},
        {R"({"coin": 50, "coin": -7, "level": 12, "level": -4, "levelAttemptData": {"level": -9}})", 1, 0, 5,
         0, 0, -1},
        {R"({"levelAttemptData": {"level": 30, "attemptCount": 2}, "coin": 12.5e9})", 1, kMost, 5, 0, 0, 30},
    };
    const EncryptedFile file = SaveManager::SecureFile();
    for (const Case& saved : cases) {
        Restart();
        ASSERT_TRUE(file.Write(saved.saved));
        Restart();
        SCOPED_TRACE(saved.saved);
        EXPECT_EQ(Player().level, saved.level);
        EXPECT_EQ(Player().coin, saved.coin);
        EXPECT_EQ(Player().life, saved.life);
        EXPECT_EQ(Player().taskChest, saved.taskChest);
        EXPECT_EQ(Player().currentPrizeBarIndex, saved.prizeBar);
        EXPECT_EQ(Player().levelAttemptData.level, saved.attemptLevel);
        // A number out of range is corrected in place; it is no reason to treat the file as
        // damaged.
        EXPECT_FALSE(std::filesystem::exists(file.path.string() + ".damaged-1"));
    }
}

TEST(RecordRanges, ConfigurationNumbersComeIntoRangeWhereverTheyAre) {
    constexpr int kMost = RecordRanges::kMostAmount;
    // Numbers sit in objects, in nested arrays and beyond the range of int. Here the limit works
    // on both sides, so -9e99 becomes -kMost and not zero, while the fraction, the text and the
    // flag stay as they are.
    const Json config = Json::Parse(R"({"0": {"Index": 2147483647, "Name": "a"}, "1": {"Index": -9e99},
        "packs": [[2147483647, 5], {"amount": 1e300, "flag": true}], "ratio": 0.5})");
    // Doubled braces are literal ones for fmt, and {0} takes kMost wherever it appears.
    const Json expected =
        Json::Parse(fmt::format(R"({{"0": {{"Index": {0}, "Name": "a"}}, "1": {{"Index": -{0}}},
        "packs": [[{0}, 5], {{"amount": {0}, "flag": true}}], "ratio": 0.5}})",
                                kMost));
    EXPECT_EQ(RecordRanges::ClampedConfig(config), expected);
}

TEST(TypedAccess, SumsSaturateAndNoStockGoesBelowZero) {
    constexpr int kMost = RecordRanges::kMostAmount;
    // 7 + INT_MAX would overflow an int, so the sum has to be limited without wrapping round to a
    // negative. Level has a floor of 1 where the stocks have 0: 45 + INT_MIN gives 1. The last row
    // is an ordinary sum, 3 + 4 = 7.
    for (const auto& [key, start, amount, result] : {std::tuple{coin, kMost, 100, kMost},
                                                     {coin, 2, -5, 0},
                                                     {gem, 7, INT_MAX, kMost},
                                                     {bomb, 0, INT_MIN, 0},
                                                     {level, 45, INT_MIN, 1},
                                                     {star, 3, 4, 7}}) {
        DataManager::SaveToPlayerState(key, start);
        DataManager::AddToPlayerState(key, amount);
        EXPECT_EQ(DataManager::LoadFromPlayerState(key), result) << EnumName(key) << " " << amount;
    }
}

// Cut at every length, a bit flipped all along, emptied, or grown to 100 MB: the file is set aside whole, the
// game starts as a new player, and the next save is whole.
TEST(Save, ADamagedFileOfEveryKindIsSetAsideWhole) {
    const EncryptedFile file = SaveManager::SecureFile();
    Restart();
    // Differs from a new player's level of 1, so a damaged file that was loaded after all would
    // show.
    Player().level = 45;
    SaveManager::SaveGameState();
    const std::string real = ReadFile(file.path).data;
    std::vector<std::string> damaged = {"", std::string(100'000'000, 'x') + real};
    // Stops one byte short of the full length, which would be the intact file.
    for (size_t length = 0; length < real.size(); ++length) damaged.push_back(real.substr(0, length));
    // 11 leaves 3 when divided by 8, so the flipped bit runs through 0, 3, 6, 1, 4, 7, 2, 5 and
    // eight flips cover all bit positions.
    constexpr size_t kFlipStride = 11;
    for (size_t at = 0; at < real.size(); at += kFlipStride) {
        damaged.push_back(real);
        damaged.back()[at] ^= static_cast<char>(1 << (at % 8));
    }
    for (const std::string& content : damaged) {
        // Clears the name from the previous round, so that this file is again set aside as number
        // 1.
        std::filesystem::remove(file.path.string() + ".damaged-1");
        ASSERT_TRUE(WriteFileAtomically(file.path, content));
        Restart();
        ASSERT_EQ(Player().level, 1) << content.size();
        ASSERT_EQ(ReadFile(file.path.string() + ".damaged-1").data, content);
        // The new start has already written a readable file in place of the damaged one.
        ASSERT_TRUE(file.Read());
    }
}

TEST(Save, AdoptionIsWrittenAndAnnouncesEveryValueWithoutWarnings) {
    Restart();
    std::vector<PlayerDataType> announced;
    DataManager::OnDataChanged.Subscribe(App(), [&](PlayerDataType key, int) { announced.push_back(key); });
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) warnings.emplace_back(line);
    });
    // Eight lives are allowed because the same record has the pass active; without it the limit is
    // 5.
    SaveManager::SetPlayerDataState({.level = 40, .life = 8, .seasonalPassIAPActivation = true});
    // The listener holds a reference to the local list of warnings, so it must be removed before
    // the test returns.
    Log::SetListener({});
    EXPECT_THAT(warnings, testing::IsEmpty());
    // Compares just the first 17 announcements, in order; what follows them is not checked.
    announced.resize(17);
    EXPECT_THAT(announced, testing::ElementsAre(level, coin, gem, star, life, collection, broom, bomb, hint,
                                                magnet, timeBooster, mushroomBooster, lightningBooster,
                                                freezeTimeBooster, effects, music, vibration));
    EXPECT_EQ(Player().life, 8);
    // No explicit save was made, so the level can come back only if the adoption itself was
    // written.
    Restart();
    EXPECT_EQ(Player().level, 40);
}

TEST(TypedAccess, EachStoredKeyHasAValueOfItsOwnAndLivesAreClamped) {
    std::vector<PlayerDataType> stored = EnumValues<PlayerDataType>();
    // Life is limited on saving and is tested below. The keys from customData up to, but not
    // including, leagueRoundCumulative are left out.
    std::erase_if(stored,
                  [](auto key) { return key == life || (key >= customData && key < leagueRoundCumulative); });
    // All keys are written before any is read. If two shared a field, the later write would
    // replace the earlier value and the reading loop would find it.
    for (PlayerDataType key : stored) DataManager::SaveToPlayerState(key, 100 + int(key));
    for (PlayerDataType key : stored) EXPECT_EQ(DataManager::LoadFromPlayerState(key), 100 + int(key));

    // Without the pass lives end at 5, with it at 8, and never below 0: 7 is cut to 5 in the first
    // row but kept in the third, and 9 becomes 8.
    for (const auto& [hasPass, saved, kept] :
         {std::tuple{false, 7, 5}, {false, -3, 0}, {true, 7, 7}, {true, 9, 8}}) {
        Player().seasonalPassIAPActivation = hasPass;
        DataManager::SaveToPlayerState(life, saved);
        EXPECT_EQ(Player().life, kept);
    }
}

TEST(TypedAccess, OnlyRewardKeysParse) {
    EXPECT_EQ(DataParser::StringToPlayerDataType("TimeBooster"), timeBooster);
    EXPECT_EQ(DataParser::StringToPlayerDataType("INFINITELIFE"), infiniteLife);
    // Parsing ignores case, but a name that is no reward key falls back to customData.
    EXPECT_EQ(DataParser::StringToPlayerDataType("cumulativeStar"), customData);
    EXPECT_EQ(DataParser::PlayerDataTypeToString(mushroomBooster), "mushroombooster");
    // The way back gives lower case, and a fixed word for keys that are not rewards.
    EXPECT_EQ(DataParser::PlayerDataTypeToString(star), "INVALID");
}

TEST(SaveDataHelper, TextsAndRecordsComeBackAsTheyWent) {
    // The empty text, a short plain one, and one with letters outside ASCII and markup signs go
    // through both round trips.
    for (const char* text : {"", "exactly8", "Grüße <&>"}) {
        EXPECT_EQ(SaveDataHelper::Decrypt(SaveDataHelper::Encrypt(text)), text);
        const PlayerDataState record{.userInfo = {.playerName = text}, .remoteMetaMapList = {3, 4}};
        EXPECT_EQ(ToJson(SaveDataHelper::Deserialize<PlayerDataState>(SaveDataHelper::Serialize(record))),
                  ToJson(record));
    }
}

}  // namespace
}  // namespace Systems
