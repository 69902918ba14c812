/*
 * Checks the order in which maps are played, how a player's progress is fitted to that order, and
 * that the shipped content agrees with the configuration. The tests fill the shared map dictionary
 * first, then drive MetaDataManager or MetaAssetDownloader, and read the outcome from the player's
 * record, the events and the sprite addresses. Completing a map and moving to the next area are
 * separate calls, in that order.
 */
#include <gmock/gmock.h>

#include "engine/content/catalogue.h"
#include "meta/maps/loading/meta_asset_downloader.h"
#include "meta/maps/map_plan.h"
#include "meta/maps/meta_data_manager.h"
#include "support/config.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using Maps = MetaDataManager;

// The position in the list is the map's id and the value its place in the order: {0, 2, 1} plays
// map 0, then 2, then 1.
void UseMapsInOrder(const std::vector<int>& indexes) {
    for (int id = 0; id < std::ssize(indexes); id++) {
        Maps::MetaMapDict[id] = {.Index = indexes[id], .Address = fmt::format("Map{}", id)};
    }
}

TEST(MapRules, MapsFollowTheirIndexAndTheLastOneConsumesThem) {
    UseMapsInOrder({0, 2, 1});
    std::vector<std::string> heard;
    Maps::OnMetaMapConsumed.Subscribe(App(), [&] { heard.push_back("consumed"); });
    Maps::OnMetaMapCompleted.Subscribe(App(), [&](const std::string& done, const auto& next) {
        heard.push_back(done + ">" + next.value_or("none"));
    });

    for (const int next : {2, 1}) {
        // A batch and a building left over from the old map show that the new area starts at batch
        // 0 with nothing activated.
        Player().metaProgression.currentBatchIndex = 2;
        Maps::ActivateBuilding(3);
        Maps::CompleteMap();
        EXPECT_FALSE(Player().isMetaMapsConsumed);
        Maps::GetNewArea();
        EXPECT_EQ(Maps::GetCurrentMapBatchID(), fmt::format("m{}b0", next));
        EXPECT_TRUE(Maps::GetActivatedBuildings().empty());
    }
    Maps::CompleteMap();

    // On the last map the consumed event comes before the completed one, which then carries no
    // next map.
    EXPECT_THAT(heard, ElementsAre("Map0>Map2", "Map2>Map1", "consumed", "Map1>none"));
    // Map 1 is finished but not listed, as no new area followed it.
    EXPECT_THAT(Player().metaProgression.completedMaps, ElementsAre(0, 2));
    EXPECT_EQ(Maps::GetPrevMapAddress(), "map2");
    EXPECT_THAT(MetaAreaLoader::GetAreaSpritesAddresses(), testing::Each(testing::EndsWith("_completed")));
}

TEST(MapRules, AnotherRecordGoesOnFromItsOwnMap) {
    UseMapsInOrder({0, 1, 2, 3, 4});
    ASSERT_EQ(Maps::GetNextMapAddress(), "map1");

    // The record names only its current map; those earlier in the order are filled in as
    // completed.
    Maps::UpdateMetaProgression({.currentMapID = 2});
    EXPECT_THAT(Player().metaProgression.completedMaps, ElementsAre(0, 1));
    EXPECT_EQ(Maps::GetNextMapAddress(), "map3");
    EXPECT_THAT(
        MetaAreaLoader::GetAreaSpritesAddresses(),
        ElementsAre("Map0_completed", "Map1_completed", "Map2_current", "Map3_locked", "Map4_locked"));

    Maps::UpdateMetaProgression({});
    EXPECT_EQ(Maps::GetNextMapAddress(), "map1");
}

TEST(MapRules, TheListsOfLocalAndRemoteMapsAreRecovered) {
    UseMapsInOrder({0, 1, 2, 3, 4, 5});
    // The remote list is rebuilt whether it is empty or only lacks map 2.
    for (const std::vector<int>& remote : {std::vector<int>{}, {3, 4, 5}}) {
        Player().remoteMetaMapList = remote;
        MetaAssetDownloader::RecoverMetaCacheData(2);
        EXPECT_THAT(Player().localMetaMapList, ElementsAre(0, 1));
        EXPECT_THAT(Player().remoteMetaMapList, ElementsAre(2, 3, 4, 5));
    }

    Player().metaProgression.currentMapID = 4;
    // With map 4 current, map 3 is already behind the player and drops out, while 5 stays.
    Player().remoteMetaMapList = {3, 5};
    MetaAssetDownloader::RecoverFacebookMetaCacheData(2);
    EXPECT_THAT(Player().remoteMetaMapList, ElementsAre(5));
}

// A building without a task could never be built, and its map never be left.
TEST(MapRules, EveryShippedBuildingHasItsTaskAndEveryMapItsContent) {
    UseDefaultConfig();
    ASSERT_FALSE(Maps::MetaMapDict.empty());
    std::set<std::string> keys;
    for (const auto& [id, map] : Maps::MetaMapDict) {
        const std::string folder = MapAddress::Folder(map.Address);
        EXPECT_TRUE(Catalogue::Exists(map.Address + MetaMusicLoader::kExtension)) << map.Address;
        EXPECT_TRUE(Sprite::Exists(folder + "/" + map.Address + "_locked")) << map.Address;
        for (const std::string& address : Catalogue::Addresses(folder, AssetKind::Text)) {
            // The ground is a text asset in the same folder but holds no building plan.
            if (address == MapAddress::Ground(map.Address)) continue;
            const auto plan = FromJson<BuildingPlan>(Json::Parse(Catalogue::Read(address)));
            const std::string key = Maps::GetItemID(id, plan.batch, plan.index);
            keys.insert(key);
            EXPECT_GE(Maps::MetaItemDict[key].Cost, 1) << address;
            EXPECT_TRUE(Catalogue::Exists(plan.sound)) << address;
        }
    }
    // The loop finds buildings without a task; this finds tasks without a building, which would
    // make the dictionary larger than the set.
    EXPECT_EQ(keys.size(), Maps::MetaItemDict.size());
}

}  // namespace
}  // namespace Systems
