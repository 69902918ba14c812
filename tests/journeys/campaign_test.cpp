// A new player plays on from the very first start to the second map, answering whatever the menu puts up
// (the gift, chests, the name, the rating question, tasks) as a player would.
#include "drive/campaign.h"

#include "core/common/game_constants.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/menu_test.h"

namespace Systems {
namespace {

using Campaign = MenuTest;

TEST_F(Campaign, ANewPlayerReachesTheSecondMapWithNothingLeftInTheWay) {
    Start({.seed = 5});
    const Drive::CampaignResult played = Drive::PlayCampaign(*this, 26);

    EXPECT_GE(played.won, 24);
    EXPECT_EQ(played.built, Player().completedTaskCount);
    EXPECT_THAT(Player().metaProgression.completedMaps, testing::ElementsAre(0));
    EXPECT_EQ(MetaDataManager::GetCurrentMapID(), 1);
    EXPECT_EQ(Player().taskChest, 1);
    EXPECT_GT(Player().levelChest, 0);
    EXPECT_GT(Player().dailyRewardStreak, 0);
    EXPECT_EQ(UserInfo::GetPlayerName(), "Campaigner");
    ExpectMenuIsFree();

    Tap("Settings");
    EXPECT_TRUE(Shows("Ver." + GameConstants::appVersion())) << "a first session names its version too";
}

}  // namespace
}  // namespace Systems
