/*
 * Plays adverts through a placeholder provider whose errors the tests choose, and checks payment,
 * load retries and the levels at which interstitials are due. Rewarded adverts are reached through
 * the shop as a player would reach them. Interstitials are asked for directly after setting the
 * player's level. The pause flag has to be down again whenever an advert fails or closes, since
 * game time stands still while it is up.
 */
#include "economy/adverts/ad_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "economy/economy_fixture.h"
#include "platform/adverts/placeholder_ads.h"

namespace Systems {
namespace {

class Adverts : public EconomyTest {
protected:
    PlaceholderAds& ads = PlaceholderAds::Instance();
};

TEST_F(Adverts, PayOnlyWhenWatchedToTheEnd) {
    StartInMenu();
    OpenShop();
    ads.displayError = AdErrorCode::AdDisplayFailed;
    TapBuy("COIN_WATCH_AD");
    Wait(0.5f);
    // A failed display must lower the pause flag too, or the game would stay frozen with no advert
    // to close.
    EXPECT_FALSE(AdManager::GamePauseOnShowingAd);

    ads.displayError.reset();
    TapBuy("COIN_WATCH_AD");
    // Closes the advert before its reward is earned, so the coins stay at 900.
    TapWhenReady("CloseAdvert");
    Wait(0.5f);
    EXPECT_EQ(Player().coin, 900);

    TapBuy("COIN_WATCH_AD");
    UntilText("Reward earned!");
    EXPECT_TRUE(AdManager::GamePauseOnShowingAd);
    EXPECT_EQ(Time::DeltaTime(), 0);
    Tap("CloseAdvert");
    ClaimAndLetFly();
    // One full view pays 50: 900 becomes 950.
    EXPECT_EQ(Player().coin, 950);
    EXPECT_EQ(Player().cumulativeCoin, 950);
    EXPECT_FALSE(AdManager::GamePauseOnShowingAd);
}

TEST_F(Adverts, WithoutFillTheyAreAskedForLessAndLessOftenAndThePlayerIsTold) {
    std::vector<int> waits;
    double last = -1;
    // Subscribes before the menu starts, so that the first failed load is heard as well.
    ads.Callbacks(AdFormat::Rewarded).OnLoadFailed.Subscribe(App(), [&] {
        // The first failure only sets the start; later ones record the gap, with 0.5 added so that
        // the cast rounds to the nearest second.
        if (last >= 0) waits.push_back(static_cast<int>(Time::Now() - last + 0.5));
        last = Time::Now();
    });
    ads.loadError = AdErrorCode::NoFill;
    StartInMenu();
    // The expected gaps add up to 190 s, which leaves 2 s for the first load. The wait doubles up
    // to 64 and then stays there.
    Wait(192);
    EXPECT_THAT(waits, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));

    OpenShop();
    TapBuy("COIN_WATCH_AD");
    UntilText("Ads are not ready, please try later");
    Command("online off");
    Wait(3);
    TapBuy("COIN_WATCH_AD");
    UntilText("Turn on your internet to get this reward");
}

TEST_F(Adverts, AnInterstitialIsDueOnceInALevelOfItsRanges) {
    // The entries with frequency 0 or with isEnabled false must never make an advert due, although
    // their ranges cover the levels used.
    StartInMenu({.config = R"({"InterstitialAdConfig": {"END": [
        {"isEnabled": true, "frequency": 0, "beginLevelNumber": 1, "endLevelNumber": 99},
        {"isEnabled": false, "frequency": 1, "beginLevelNumber": 1, "endLevelNumber": 99},
        {"isEnabled": true, "frequency": 4, "beginLevelNumber": 20, "endLevelNumber": 28},
        {"isEnabled": true, "frequency": 10, "beginLevelNumber": 20, "endLevelNumber": 40}], "MID": [
        {"isEnabled": true, "frequency": 0, "beginLevelNumber": 1, "endLevelNumber": 99},
        {"isEnabled": true, "frequency": 10, "moveCount": 7, "beginLevelNumber": 20, "endLevelNumber": 40}]}})"});
    const auto showsAfter = [&](int level) {
        Player().level = level;
        UIManager::ShowInterstitial(1);
        Wait(1.5f);
        // No close button means that no advert came up. One that did is closed, so the next level
        // starts without it.
        if (!FindTappable("CloseAdvert")) return false;
        Tap("CloseAdvert");
        Wait(0.2f);
        return true;
    };
    // 20 begins both live ranges but counts once. 28 is two steps of 4 further on, 32 lies past
    // the end of that range and is no step of 10, and 30 is still due after the higher levels.
    for (const auto& [level, isDue] :
         {std::pair{16, false}, {20, true}, {20, false}, {21, false}, {28, true}, {32, false}, {30, true}}) {
        EXPECT_EQ(showsAfter(level), isDue) << level;
    }
    // The level is still 30 here, so the live MID entry answers with its moveCount.
    EXPECT_EQ(AdManager::CheckInterstitialAdEventMidGame(), 7);
    RemoveAdsManager::SetRemoveAdsPurchased(true);
    // Level 40 would be due as the last step of 10 in its range; the purchase alone holds the
    // advert back.
    EXPECT_FALSE(showsAfter(40));
    EXPECT_FALSE(AdManager::CheckInterstitialAdEventMidGame());
}

}  // namespace
}  // namespace Systems
