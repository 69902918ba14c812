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

// Winning the last level there is leaves Play leading to the popup for a player who has played every level,
// in the same run and after a restart; the driver cannot enter a level past the last one, and says so at
// once.
TEST_F(Campaign, PastTheLastLevelPlayShowsThatEveryLevelHasBeenPlayed) {
    Start({.level = 6000, .seed = 4});
    Drive::PlayCampaign(*this, 6001);
    Tap("Play");
    EXPECT_TRUE(Shows("You have played every level"));
}

TEST_F(Campaign, AStartPastTheLastLevelOffersThePopupAndNoLevel) {
    EXPECT_THROW(Start({.record = R"({"star": 0, "lastDailyRewardClaimDate": 2147483647})", .level = 6001}),
                 Drive::DriveError);
    TapWhenReady("Play");
    EXPECT_TRUE(Shows("You have played every level"));
}

}  // namespace
}  // namespace Systems
