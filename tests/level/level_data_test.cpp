/*
 * Follows how LevelData chooses the current level's record from the saved level number, the
 * shipped level files and the online database. A local record is set at once, and an online copy
 * may replace it a moment later if it is fit to play and still wanted. The tests therefore wait
 * after each change of level, except where the time before the reply is what matters.
 */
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
    // Gives 0 when there is no current record.
    static int CurrentRecord() {
        return LevelData::currentLevelInfo ? LevelData::currentLevelInfo->level : 0;
    }

    void GoTo(int level) {
        DataManager::SaveToPlayerState(PlayerDataType::level, level);
        LevelData::SetCurrentLevelInfo();
        // Leaves time for a file to load or an online copy to arrive, so that what is checked
        // afterwards is the final choice.
        Wait(0.5f);
    }

    static void Publish(int level, std::string_view record) {
        // The record is stored under the given number whatever number it carries itself, which
        // lets a test publish a mismatch.
        Online::WriteDatabase("levels", fmt::format("levels_data_ver_1_26/{}", level), Json::Parse(record));
    }
};

TEST_F(LevelCatalogue, FollowsTheSavedLevelFromFileToFile) {
    StartInMenu({.record = R"({"level": 2000})"});
    EXPECT_EQ(CurrentRecord(), 2000);
    int downloads = 0;
    // Subscribed after the start, so the first file is not counted, only the step to level 2001.
    LevelAddressableDownloader::OnLevelDataDownloadSuccessful.Subscribe(App(), [&] { ++downloads; });

    LevelData::GetNextLevelData();
    Until([] { return CurrentRecord() == 2001; }, "the second file");
    Wait(0.5f);
    EXPECT_EQ(downloads, 1);

    GoTo(7);
    EXPECT_EQ(CurrentRecord(), 7);
    // Going back to level 7 needs no further download.
    EXPECT_EQ(downloads, 1);
}

TEST_F(LevelCatalogue, TheGameStartsPastTheLastLevel) {
    StartInMenu({.record = R"({"level": 6001})"});
    EXPECT_EQ(LevelData::maxLevelNumber, 6000);
    EXPECT_EQ(CurrentRecord(), 0);
}

TEST_F(LevelCatalogue, SurvivesBadFilesAndLoadsAnIncompleteOneOnlyOnce) {
    StartInMenu({.record = R"({"level": 5})"});
    // Null, empty, cut off and wrongly typed: none of them may push out the levels already loaded.
    for (const char* text : {"null", "{}", "{", R"({"1": {"level": []}})"}) {
        LevelData::OnDataLoaded(text);
        EXPECT_TRUE(LevelData::CheckLevelInfoExist(5)) << text;
    }
    // This one is well formed, so it does replace the file, and level 5 is gone with it. The wait
    // gives a repeated load the time to show itself.
    LevelData::OnDataLoaded(R"({"1": {"level": 1}})");
    Wait(0.5f);
    EXPECT_EQ(LevelData::maxLevelNumber, 1);
    EXPECT_EQ(CurrentRecord(), 0);
}

TEST_F(LevelCatalogue, ASoundOnlineCopyReplacesTheLevelUnlessItComesTooLate) {
    StartInMenu();
    Until(ConnectionStateManager::IsOnline, "the connection");
    // Only level 11 has a usable copy: 12 carries another number, 13 has no objects, 14 is no
    // record at all and 15 has nothing published. The time of 1 marks an online copy.
    Publish(11, R"({"level": 11, "time": 1, "objects": [{"name": "apple", "count": 1, "type": "valid"}]})");
    Publish(12, R"({"level": 13, "time": 1, "objects": [{"name": "apple", "count": 1, "type": "valid"}]})");
    Publish(13, R"({"level": 13, "time": 1})");
    Publish(14, R"("no level")");
    for (int level : {11, 12, 13, 14, 15}) {
        GoTo(level);
        EXPECT_EQ(CurrentRecord(), level);
        EXPECT_EQ(LevelData::currentLevelInfo->time == 1, level == 11) << level;
    }

    // Set directly instead of through GoTo, because the first check has to come before the online
    // reply.
    Player().level = 11;
    LevelData::SetCurrentLevelInfo();
    EXPECT_EQ(CurrentRecord(), 11) << "The local record serves meanwhile";
    // The player has moved on while the copy of level 11 was under way, so its arrival must not
    // overwrite level 300.
    LevelData::currentLevelInfo = LevelInfo{.level = 300};
    Wait(0.5f);
    EXPECT_EQ(CurrentRecord(), 300);
}

TEST_F(LevelCatalogue, AnOnlineCopyThatCannotBePlayedGivesWayToTheShippedLevel) {
    StartInMenu();
    Until(ConnectionStateManager::IsOnline, "the connection");
    // An unknown toy, a negative count, a count far too large, and two counts that each fit an int
    // while their sum does not.
    constexpr const char* kHostile[] = {
        R"([{"name": "no_such_toy", "count": 6, "type": "valid"}])",
        R"([{"name": "cookie", "count": -6, "type": "valid"}])",
        R"([{"name": "cookie", "count": 100000000, "type": "valid"}])",
        R"([{"name": "cookie", "count": 2147483647, "type": "valid"},
            {"name": "donut", "count": 2147483647, "type": "invalid"}])",
    };
    for (int level = 21; const char* objects : kHostile) {
        Publish(level, fmt::format(R"({{"level": {}, "time": 1, "objects": {}}})", level, objects));
        GoTo(level);
        EXPECT_EQ(CurrentRecord(), level);
        EXPECT_NE(LevelData::currentLevelInfo->time, 1) << objects;
        ++level;
    }
    // The objects are fine here, so the time alone has to keep this copy from being played as it
    // stands.
    Publish(30, R"({"level": 30, "time": -5, "objects": [{"name": "cookie", "count": 3, "type": "valid"}]})");
    GoTo(30);
    EXPECT_GT(LevelData::currentLevelInfo->time, 0);
}

TEST_F(LevelCatalogue, AnOnlineCopyIsPlayedWithoutTheLateObjectsThatThisVersionLacks) {
    StartInMenu();
    Until(ConnectionStateManager::IsOnline, "the connection");
    // An unknown booster, unlike an unknown toy, must not stop the level from being played and
    // won.
    Publish(1, R"({"level": 1, "time": 60, "cardBatch": [1], "objects": [
        {"name": "no_such_booster", "count": 2, "type": "booster"},
        {"name": "cookie", "count": 3, "type": "valid"}]})");
    GoTo(1);
    Tap("Play");
    UntilScene("Game");
    EXPECT_EQ(Command("play")["result"].AsString(), "Win");
}

}  // namespace
}  // namespace Systems
