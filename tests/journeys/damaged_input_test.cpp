// Input from outside that makes no sense: a level override from the database, every configuration value at
// once, the device's preferences and baked content cut short. The game plays on, on what it shipped with.
#include "core/record/record_ranges.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/content/catalogue.h"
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

// The content beside the program, but for the files of these assets, each cut to half its length.
std::filesystem::path ContentCutShort(const std::vector<std::pair<std::string, AssetKind>>& damaged) {
    const std::filesystem::path folder = Platform::DataFolder::File("content");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    for (const auto& file : std::filesystem::directory_iterator(Catalogue::DefaultFolder()))
        std::filesystem::create_symlink(file.path(), folder / file.path().filename());
    for (const auto& [address, kind] : damaged) {
        const Asset* asset = Catalogue::Find(address, kind);
        if (!asset) throw std::runtime_error("No asset at " + address);
        const std::string bytes = asset->Read();
        std::filesystem::remove(folder / asset->file);
        Platform::WriteFileAtomically(folder / asset->file, bytes.substr(0, bytes.size() / 2));
    }
    return folder;
}

// A model, a page of pictures, a configuration, two sounds and a rig, all in use in the first levels: each
// is told of at most once, and the levels are won.
TEST(DamagedContent, IsToldOfOnceAndTheGamePlaysOn) {
    const std::vector<std::pair<std::string, AssetKind>> damaged = {
        {"toys/sweets/cupcake", AssetKind::Mesh},
        {"toys/fruit/orange_fruit", AssetKind::Picture},
        {"config/ExtraCreditConfig", AssetKind::Text},
        {"click", AssetKind::Sound},
        {"card_flip", AssetKind::Sound},
        {"rigs/nubo", AssetKind::Data}};
    const std::string options = fmt::format(R"(--content '{}' --skip-intro --record '{{"level": 2}}')",
                                            ContentCutShort(damaged).string());
    const DriveOutcome outcome = RunDrive(Platform::DataFolder::File("player"), options,
                                          "until scene Menu\nwait 2\ncampaign 5\nrecord");
    EXPECT_THAT(outcome.output, testing::HasSubstr(R"("level":5,)"));
    std::vector<std::string> faults;
    for (const std::string& line : Split(outcome.output, '\n'))
        if (line.starts_with("fault: ")) faults.push_back(line);
    EXPECT_LE(faults.size(), damaged.size()) << fmt::format("{}", fmt::join(faults, "\n"));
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
