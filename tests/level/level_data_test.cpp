#include "level/records/level_data.h"

#include "core/connection/connection_state_manager.h"
#include "core/record/data_manager.h"
#include "level/files/level_addressables.h"
#include "platform/online/online.h"
#include "support/game_test.h"

namespace Systems {
namespace {

class LevelCatalogue : public GameTest {
protected:
    static int CurrentRecord() {
        return LevelData::currentLevelInfo ? LevelData::currentLevelInfo->level : 0;
    }

    void GoTo(int level) {
        DataManager::SaveToPlayerState(PlayerDataType::level, level);
        LevelData::SetCurrentLevelInfo();
        Wait(0.5f);
    }

    static void Publish(int level, std::string_view record) {
        Online::WriteDatabase("levels", fmt::format("levels_data_ver_1_26/{}", level), Json::Parse(record));
    }
};

TEST_F(LevelCatalogue, FollowsTheSavedLevelFromFileToFile) {
    StartInMenu({.record = R"({"level": 2000})"});
    EXPECT_EQ(CurrentRecord(), 2000);
    int downloads = 0;
    LevelAddressableDownloader::OnLevelDataDownloadSuccessful.Subscribe(App(), [&] { ++downloads; });

    LevelData::GetNextLevelData();
    Until([] { return CurrentRecord() == 2001; }, "the second file");
    Wait(0.5f);
    EXPECT_EQ(downloads, 1);

    GoTo(7);
    EXPECT_EQ(CurrentRecord(), 7);
    EXPECT_EQ(downloads, 1);
}

TEST_F(LevelCatalogue, TheGameStartsPastTheLastLevel) {
    StartInMenu({.record = R"({"level": 6001})"});
    EXPECT_EQ(LevelData::maxLevelNumber, 6000);
    EXPECT_EQ(CurrentRecord(), 0);
}

TEST_F(LevelCatalogue, SurvivesBadFilesAndLoadsAnIncompleteOneOnlyOnce) {
    StartInMenu({.record = R"({"level": 5})"});
    for (const char* text : {"null", "{}", "{", R"({"1": {"level": []}})"}) {
        LevelData::OnDataLoaded(text);
        EXPECT_TRUE(LevelData::CheckLevelInfoExist(5)) << text;
    }
    LevelData::OnDataLoaded(R"({"1": {"level": 1}})");
    Wait(0.5f);
    EXPECT_EQ(LevelData::maxLevelNumber, 1);
    EXPECT_EQ(CurrentRecord(), 0);
}

TEST_F(LevelCatalogue, ASoundOnlineCopyReplacesTheLevelUnlessItComesTooLate) {
    StartInMenu();
    Until(ConnectionStateManager::IsOnline, "the connection");
    Publish(11, R"({"level": 11, "time": 1, "objects": [{"name": "apple", "count": 1, "type": "valid"}]})");
    Publish(12, R"({"level": 13, "time": 1, "objects": [{"name": "apple", "count": 1, "type": "valid"}]})");
    Publish(13, R"({"level": 13, "time": 1})");
    Publish(14, R"("no level")");
    for (int level : {11, 12, 13, 14, 15}) {
        GoTo(level);
        EXPECT_EQ(CurrentRecord(), level);
        EXPECT_EQ(LevelData::currentLevelInfo->time == 1, level == 11) << level;
    }

    Player().level = 11;
    LevelData::SetCurrentLevelInfo();
    EXPECT_EQ(CurrentRecord(), 11) << "The local record serves meanwhile";
    LevelData::currentLevelInfo = LevelInfo{.level = 300};
    Wait(0.5f);
    EXPECT_EQ(CurrentRecord(), 300);
}

}  // namespace
}  // namespace Systems
