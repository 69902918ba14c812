// Input from outside that makes no sense: a level override from the database, every configuration value at
// once, and the device's preferences. The game plays on, on what it shipped with.
#include "core/record/record_ranges.h"
#include "engine/base/enum_names.h"
#include "platform/storage/data_folder.h"
#include "services/remote_config/config_keys.h"
#include "support/drive_process.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using DamagedInput = GameTest;

// Each one is set aside for the level that shipped, which is then won.
TEST_F(DamagedInput, AHostileLevelOverrideIsIgnored) {
    constexpr std::string_view kDuck = R"({"name": "Duck", "count": 3, "type": "Valid"})";
    const std::string overrides[] = {
        fmt::format(R"({{"level": 45, "time": 1e30, "cardBatch": [2], "objects": [{}]}})", kDuck),
        fmt::format(R"({{"level": 45, "time": 60, "cardBatch": [0, -3, 1000000000], "objects": [{}]}})",
                    kDuck),
        fmt::format(R"({{"level": 45, "time": 60, "cardBatch": [2, 0], "objects": [{}]}})", kDuck),
        R"({"level": 45, "time": 60, "cardBatch": [2], "objects": [{"name": 5, "count": {}}]})",
        R"({"level": 45, "time": 60, "cardBatch": "x", "objects": {"a": []}, "diff": 77})",
        R"({"level": 45, "time": 60, "cardBatch": [2], "objects": [{"name": "Duck", "count": 2147483647}]})",
    };
    StartInMenu({.record = R"({"level": 45})"});
    for (const std::string& hostile : overrides) {
        SCOPED_TRACE(hostile);
        Command(fmt::format("db levels levels_data_ver_1_26/{} {}", Player().level, hostile));
        const int level = Player().level;
        Command(fmt::format("campaign {}", level + 1));
    }
}

// Every key at once, each with a value of another kind or out of any range.
TEST_F(DamagedInput, EveryConfigurationValueNonsenseAtOnceStillLetsALevelBePlayed) {
    constexpr std::string_view kNonsense[] = {R"("}{ not json")",
                                              "7",
                                              "[7]",
                                              R"({"a": {}})",
                                              R"({"0": {"Index": 2147483647, "Amount": -2147483648}})",
                                              R"([{"amount": 2147483647, "count": 1e300, "type": "coin"}])"};
    Json config = Json::Object();
    int next = 0;
    for (const ConfigKeys key : EnumValues<ConfigKeys>()) {
        config.Set(EnumName(key), Json::Parse(kNonsense[next++ % std::size(kNonsense)]));
    }
    Start({.record = R"({"level": 40})", .skipIntro = true, .config = config.Dump()});
    const Json played = Command("campaign 42");
    EXPECT_GE(played["won"].AsInt(), 1);
}

// A save that holds the largest stocks there can be: what a win adds saturates.
TEST_F(DamagedInput, AWinOnTheLargestStocksKeepsThemAtTheLargest) {
    constexpr int kMost = RecordRanges::kMostAmount;
    StartInMenu({.record = R"({"level": 45, "coin": 2147483647, "cumulativeCoin": 2147483647,
        "collectedSeasonalObject": 2147483647, "extraLife": 2147483647, "star": 2147483647})"});
    Command("campaign 46");
    for (const int stock : {Player().coin, Player().cumulativeCoin, Player().collectedSeasonalObject,
                            Player().extraLife, Player().star}) {
        EXPECT_GE(stock, 0);
        EXPECT_LE(stock, kMost);
    }
    EXPECT_EQ(Player().coin, kMost);
}

TEST(DamagedPreferences, AreReadAsNoneAndTheGameStarts) {
    const std::string damaged[] = {
        "", "[]", "null", R"({"consent": )", std::string(200'000, '{'), R"({"Consent": "yes", "": 1e999})"};
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 40));
        const std::filesystem::path folder = Platform::DataFolder::File("player");
        std::filesystem::remove_all(folder);
        ASSERT_EQ(RunDrive(folder, R"(--skip-intro --record '{"level": 12}')", "record").status, 0);
        ASSERT_TRUE(Platform::WriteFileAtomically(folder / "preferences.json", content));
        const DriveOutcome again = RunDrive(folder, "", "wait 5\nrecord");
        EXPECT_EQ(again.status, 0) << again.output;
        EXPECT_THAT(again.output, testing::HasSubstr(R"("level":12)"));
    }
}

}  // namespace
}  // namespace Systems
