// Whatever the configuration server sends for a key, the game starts, and a level is played and won from the
// menu, where every feature has read its values. A version number is a fair answer to the update check, so
// its offer may come first.
#include <cstdlib>
#include <fstream>

#include "engine/base/enum_names.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"
#include "services/remote_config/config_keys.h"
#include "support/game_test.h"

namespace Systems {
namespace {

// Above the level that opens the last feature of the menu.
constexpr int kLevel = 40;

// As the backend serves them: a JSON string is sent as it is, anything else as its JSON text.
constexpr std::string_view kBadValues[] = {R"("}{ not json")", R"("")", "7", "[7]", R"({"a": {}})"};

struct BadValue {
    ConfigKeys key;
    std::string_view value;
};

std::vector<BadValue> EveryKeyWithEveryBadValue() {
    std::vector<BadValue> cases;
    for (const ConfigKeys key : EnumValues<ConfigKeys>()) {
        for (const std::string_view value : kBadValues) cases.push_back({key, value});
    }
    return cases;
}

std::string NameOf(const testing::TestParamInfo<BadValue>& info) {
    return fmt::format("{}_{}", EnumName(info.param.key), info.index % std::size(kBadValues));
}

struct AConfigurationValue : GameTest, testing::WithParamInterface<BadValue> {};

TEST_P(AConfigurationValue, ThatMakesNoSenseStillLetsALevelBePlayed) {
    const auto& [key, value] = GetParam();
    Start({.record = fmt::format(R"({{"level": {}}})", kLevel),
           .skipIntro = true,
           .config = fmt::format(R"({{"{}": {}}})", EnumName(key), value)});
    const Json played = Command(fmt::format("campaign {}", kLevel + 1));
    EXPECT_GE(played["won"].AsInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, AConfigurationValue, testing::ValuesIn(EveryKeyWithEveryBadValue()),
                         NameOf);

using ConfigurationFetch = GameTest;

// Without values of its own to serve, the driver fetches the configuration as the game does, an hour after
// the last fetch at the soonest: what the backend serves meanwhile comes only with a start after that.
TEST_F(ConfigurationFetch, ComesAnHourAfterTheLastAtTheSoonest) {
    const std::string folder = DataFolder::File("player").string();
    const DateTime first(2027, 3, 1, 10);
    const auto served = [] { return Online::Client().remoteConfig.AllValues().contains("probe"); };
    // Each earlier start in a process of its own, which ends with whether the value came.
    const auto startsServed = [&](DateTime when) {
        StartInMenu({.data = folder, .clock = when});
        std::_Exit(served() ? 1 : 0);
    };
    ASSERT_EXIT(startsServed(first), testing::ExitedWithCode(0), "");
    std::ofstream(std::filesystem::path(folder) / "backend" / "remote_config.json")
        << R"({"probe": "served"})";
    ASSERT_EXIT(startsServed(first + TimeSpan::FromMinutes(50)), testing::ExitedWithCode(0), "");
    StartInMenu({.data = folder, .clock = first + TimeSpan::FromMinutes(70)});
    EXPECT_TRUE(served());
}

}  // namespace
}  // namespace Systems
