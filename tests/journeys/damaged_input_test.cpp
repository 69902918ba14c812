// Input from outside that makes no sense: a level override from the database, every configuration value at
// once, the device's preferences and baked content cut short. The game plays on, on what it shipped with.
#include "core/record/record_ranges.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/content/catalogue.h"
#include "level/records/level_data.h"
#include "platform/storage/data_folder.h"
#include "services/remote_config/config_keys.h"
#include "support/drive_process.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using DamagedInput = GameTest;

// The shipped level with one thing wrong, as the database may hold it.
struct Hostile {
    const char* what;
    Json (*make)(LevelInfo shipped);
};

Json With(const LevelInfo& level, std::string_view key, std::string_view value) {
    Json json = ToJson(level);
    json.Set(key, Json::Parse(value));
    return json;
}

const Hostile kHostile[] = {
    {"a time past an hour", [](LevelInfo level) { return With(level, "time", "3601"); }},
    {"a time without end", [](LevelInfo level) { return With(level, "time", "1e30"); }},
    {"no time", [](LevelInfo level) { return With(level, "time", "0"); }},
    {"batches of no cards, or too many",
     [](LevelInfo level) { return With(level, "cardBatch", "[0, -3, 1000000000]"); }},
    {"a last batch of none", [](LevelInfo level) { return With(level, "cardBatch", "[2, 0]"); }},
    {"batches that are text", [](LevelInfo level) { return With(level, "cardBatch", R"("x")"); }},
    {"a heap of billions",
     [](LevelInfo level) {
         level.objects.at(0).count = 2147483647;
         return ToJson(level);
     }},
    {"a toy this version lacks",
     [](LevelInfo level) {
         level.objects.at(0).name = "Duck";
         return ToJson(level);
     }},
    {"objects of the wrong kinds",
     [](LevelInfo level) { return With(level, "objects", R"([{"name": 5, "count": {}}])"); }},
    {"another level's",
     [](LevelInfo level) {
         ++level.level;
         return ToJson(level);
     }},
};

// Each override is written for the level that comes next. The game sets each hostile one aside and plays the
// level it shipped; one at the longest time allowed is taken, which shows that the game did read them.
TEST_F(DamagedInput, AHostileLevelOverrideIsIgnored) {
    StartInMenu({.record = R"({"level": 44})"});
    // What the next level is, once the game has come to it with the override in the database.
    const auto playOnTo = [&](const Json& override) {
        const int next = Player().level + 1;
        Command(fmt::format("db levels levels_data_ver_1_26/{} {}", next, override.Dump()));
        Command(fmt::format("campaign {}", next));
        Wait(1);
        return ToJson(LevelData::currentLevelInfo);
    };
    const auto shipped = [](int level) { return *LevelData::GetCurrentLevelInfoFromGameLevels(level); };

    const Json longest = With(shipped(45), "time", "3600");
    ASSERT_EQ(playOnTo(longest), longest);
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.what);
        const LevelInfo next = shipped(Player().level + 1);
        ASSERT_EQ(playOnTo(hostile.make(next)), ToJson(next));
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
