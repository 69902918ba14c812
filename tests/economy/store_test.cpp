/*
 * Buys from the shop through a placeholder store and checks that a payment is granted once,
 * whatever goes wrong between paying and saving. Some tests play a first run in a child process
 * that is killed, then start the menu on the same data folder; only files on disk carry over.
 * Others set how the store answers, or hand a product straight to the purchase manager. The record
 * lists the transactions already granted, and the tests read that list beside the coins to tell a
 * repeat from a new purchase.
 */
#include <cstdlib>

#include "boosters/unlimited/time_mechanic.h"
#include "core/record/data_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "economy/economy_fixture.h"
#include "economy/lives/life_ui.h"
#include "economy/rewards/reward_animation_panel.h"
#include "economy/store/iap_items.h"
#include "economy/store/iap_manager.h"
#include "engine/ui/screen_items.h"
#include "platform/analytics/journal.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/store/placeholder_store.h"

namespace Systems {
namespace {

using enum ItemType;
using Payment = PlaceholderStore::Payment;

class Shop : public EconomyTest {
protected:
    // Waits after the confirmation so that the store can answer, but leaves the result panel open
    // for the caller to handle.
    void Buy(ItemType item) {
        TapBuy(EnumName(item));
        TapWhenReady("ConfirmPurchase");
        Wait(0.2f);
    }

    // Plays an earlier run in a process of its own, which is killed without a chance to save.
    void InAKilledRun(const std::function<void()>& play) {
        // The child works on its own copy of memory, so changes made in `play` to the store or the
        // record are not seen by the test. _Exit skips destructors and exit handlers, so nothing
        // is saved on the way out.
        ASSERT_EXIT((StartInMenu({.data = folder, .record = R"({"level": 20, "reservedCoin": 12000})"}),
                     play(), std::_Exit(0)),
                    testing::ExitedWithCode(0), "");
    }

    PlaceholderStore& store = PlaceholderStore::Instance();
    // Both runs must be given this folder, or the second would find no trace of the first.
    const std::string folder = DataFolder::File("player").string();
};

TEST_F(Shop, EveryCardGrantsItsContentsOnceAndComesBackToTheShop) {
    StartInMenu();
    OpenShop();
    for (const ItemType item :
         {STARTER_PACK, MEDIUM_PACK, SUPER_PACK, HUGE_PACK, GIANT_PACK, LEGENDARY_PACK, SPECIAL_OFFER_PACK,
          COIN_1, COIN_2, COIN_3, COIN_4, COIN_5, COIN_6, DOUBLE_PACK}) {
        SCOPED_TRACE(EnumName(item));
        PackContents contents = ShopPackageItems::packageItems[item];
        // emplace keeps a coin amount that the pack already lists, and adds one for items that
        // have no such entry.
        contents.emplace(PlayerDataType::coin, ShopPackageItems::CoinsOf(item));
        ASSERT_GT(contents[PlayerDataType::coin], 0);
        const PlayerDataState before = Player();
        // Unlimited lives extend a period that is still running, or else start now, so the gain is
        // measured from the later of the two.
        const DateTime livesEnd = std::max(TimeMechanic::kLife.EndDate(), Clock::Now());

        Buy(item);
        TapWhenReady("Okay");
        // The counter must hold the old amount until the player claims, so that the coins can be
        // seen to arrive.
        EXPECT_EQ(MenuInterfaceUpdater::Instance()->coinText->GetText(), std::to_string(before.coin));
        ClaimAndLetFly();
        EXPECT_EQ(Page(), MenuPage::kShop);
        EXPECT_EQ(Player().coin - before.coin, contents[PlayerDataType::coin]);
        // Indexing yields 0 for a pack without magnets, so the same check also proves that none
        // were added.
        EXPECT_EQ(Player().magnet - before.magnet, contents[PlayerDataType::magnet]);
        EXPECT_NEAR((TimeMechanic::kLife.EndDate() - livesEnd).TotalMinutes(),
                    contents[PlayerDataType::infiniteLife], 0.1);
        EXPECT_EQ(RemoveAdsManager::IsRemoveAdsPurchased(), item == DOUBLE_PACK);
    }

    // A later claim has nothing to do with the shop.
    RewardAnimationPanel::Instance()->SetSeasonalTreasureRewards({{"hint", 1}});
    NavigationController::Instance()->SelectPanel(MenuPage::kHome);
    RewardAnimationPanel::Instance()->Activate();
    ClaimAndLetFly();
    EXPECT_EQ(Page(), MenuPage::kHome);
}

TEST_F(Shop, NoUnfinishedPurchaseGrantsAnythingOrLeavesTheScreenBlocked) {
    // Set before the menu starts, so that the store fails in its first attempt to start.
    store.failsToStart = true;
    StartInMenu();
    OpenShop();
    const auto expectFailure = [&] {
        UntilText("Purchase Failed");
        TapWhenReady("Okay");
    };
    store.failsToStart = false;
    TapBuy("COIN_1");  // This one starts the store again.
    expectFailure();

    TapBuy("COIN_1");
    TapWhenReady("Cancel");
    expectFailure();

    store.payment = Payment::IsDeclined;
    Buy(COIN_1);
    expectFailure();

    store.payment = Payment::IsDeferred;
    Buy(COIN_1);
    // The first payment is still waiting, so a second try for the same item has to fail without
    // opening another one.
    TapBuy("COIN_1");
    expectFailure();

    store.payment = Payment::Succeeds;
    // The payment succeeds but the item can no longer be found, so nothing can be granted.
    ShopPackageItems::coinItems.erase(COIN_2);
    Buy(COIN_2);
    expectFailure();
    // Pending leaves the purchase unconfirmed, for an id the game does not know.
    EXPECT_EQ(IAPManager::Instance()->ProcessPurchase({.id = "unknown"}), PurchaseProcessingResult::Pending);
    expectFailure();

    Command("online off");
    TapBuy("COIN_3");
    expectFailure();
    EXPECT_EQ(Player().coin, 900);
    EXPECT_THAT(Player().grantedTransactions, testing::IsEmpty());
    // The button can still be tapped after all the failures, so nothing blocks the screen.
    EXPECT_TRUE(FindTappable("Buy_COIN_3"));
}

// The menu's life counter as the player reads it: the lives and what stands beside them.
std::vector<std::string> LifeCounter(const Drive::Driver& driver) {
    const Object* counter = Scenes::Current().Find("Lives");
    std::vector<std::string> shown;
    for (const ScreenItem& item : ListScreenItems()) {
        // Keeps texts under the same LifeUIManager as the counter, leaves out controls such as the
        // button, and drops what is not visible to the player.
        const bool isInCounter = item.object->GetInParents<LifeUIManager>() == counter->Get<LifeUIManager>();
        if (!item.control && isInCounter && driver.Shows(item.text)) shown.push_back(item.text);
    }
    return shown;
}

// A pack may give more lives than the counter holds: the counter is full, and stays so.
TEST_F(Shop, APackOfLivesPastTheMostFillsTheCounter) {
    StartInMenu({.record = R"({"life": 2})",
                 .config = R"({"ShopPagePackageConfigData": {"STARTER_PACK": {"coin": 100, "life": 9}}})"});
    // With 2 lives a countdown stands beside the number; the digits depend on the moment, so only
    // their form is checked.
    EXPECT_THAT(LifeCounter(*this), testing::ElementsAre("2", testing::MatchesRegex("[0-9]{2}:[0-9]{2}")));
    OpenShop();
    Buy(STARTER_PACK);
    TapWhenReady("Okay");
    ClaimAndLetFly();
    TapWhenReady("Home");
    Wait(1);
    // 2 + 9 would be 11, but the record stops at 5.
    EXPECT_EQ(Player().life, 5);
    EXPECT_THAT(LifeCounter(*this), testing::ElementsAre("5", "FULL"));
    // One full wait for a life: a timer still running would show by now.
    Wait(20 * 60);
    EXPECT_THAT(LifeCounter(*this), testing::ElementsAre("5", "FULL"));
}

// Takes the way the payment goes as its parameter; the same two runs must end alike for each of
// them.
struct KilledPurchase : Shop, testing::WithParamInterface<Payment> {};

TEST_P(KilledPurchase, IsGrantedExactlyOnce) {
    InAKilledRun([&] {
        store.payment = GetParam();
        TapWhenReady("CoinSafe");
        Buy(COIN_RESERVES);
    });
    StartInMenu({.data = folder});
    Wait(1);
    // 900 coins and the 12'000 from the safe, which must be empty afterwards. A second grant would
    // show in the coins or in the number of transactions.
    EXPECT_EQ(Player().coin, 12'900);
    EXPECT_EQ(Player().reservedCoin, 0);
    EXPECT_EQ(Player().grantedTransactions.size(), 1u);
    // The second run thanks the player only where it makes the grant itself. In the other two
    // cases the killed run had already granted the purchase.
    EXPECT_EQ(Shows("Thank You!"),
              GetParam() == Payment::IsDeferred || GetParam() == Payment::IsNotDelivered);
    // Nothing may be left waiting in the store's own file, or a later start would deliver it
    // again.
    EXPECT_EQ(KeptJson(folder, "purchases").Get().Size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(, KilledPurchase,
                         testing::Values(Payment::Succeeds, Payment::IsDeferred, Payment::IsNotDelivered,
                                         Payment::IsNotConfirmed));

// The save of the grant fails, and the store's own write does not. Killed before or after a later save that
// keeps the grant, the game pays the purchase once.
TEST_F(Shop, APurchaseWhoseSaveFailedIsGrantedOnceAcrossAKill) {
    for (const bool isSavedLater : {false, true}) {
        SCOPED_TRACE(isSavedLater);
        // Both cases use one folder; the purchase of the first would otherwise still be there in
        // the second.
        std::filesystem::remove_all(folder);
        InAKilledRun([&] {
            OpenShop();
            // Set after the shop is open, so that earlier writes do not use up the count.
            FailWritesAfter(1, 1);  // The store notes the payment, then the record fails to save.
            Buy(COIN_1);
            // Pausing saves the record, now with the grant in it.
            if (isSavedLater) Command("pause");
        });
        StartInMenu({.data = folder});
        Wait(1);
        EXPECT_EQ(Player().coin, 900 + ShopPackageItems::CoinsOf(COIN_1));
        EXPECT_EQ(Player().grantedTransactions.size(), 1u);
        EXPECT_EQ(KeptJson(folder, "purchases").Get().Size(), 0u);
    }
}

TEST_F(Shop, TheRemovalOfAdvertsComesBackFromItsReceipt) {
    InAKilledRun([&] {
        TapWhenReady("NoAds");
        Buy(NO_ADS);
    });
    StartInMenu({.data = folder});
    // The second run is given no record of its own and has to find the purchase in the folder.
    EXPECT_TRUE(RemoveAdsManager::IsRemoveAdsPurchased());
    EXPECT_FALSE(FindTappable("NoAds"));
    OpenShop();
    // The pack that includes the removal of adverts is no longer offered once they are gone.
    EXPECT_FALSE(Shows("Double Pack"));
}

TEST_F(Shop, ReportsTheExactPriceAndPaysEvenForAnUnreadableReceipt) {
    StartInMenu();
    OpenShop();
    Buy(STARTER_PACK);
    std::string reports;
    // Joins the entries into one text, so the check does not depend on which entry holds which
    // part.
    for (const JournalEntry& entry : Journal::Take()) reports += entry.ToJson().Dump();
    for (const char* expected : {"shop_purchase_request", "menu_shop", ":399", "purchase_iap_result"}) {
        EXPECT_THAT(reports, testing::HasSubstr(expected));
    }
    const int coins = Player().coin;
    // The receipt is cut off and can't be parsed, yet the product and its transaction are known,
    // which is enough to pay.
    const Product product{.id = IAPItems::ProductId(COIN_1), .transactionId = "1", .receipt = "{torn"};
    EXPECT_EQ(IAPManager::Instance()->ProcessPurchase(product), PurchaseProcessingResult::Pending)
        << "granted once the backend has redeemed it";
    Wait(1);
    EXPECT_EQ(Player().coin, coins + ShopPackageItems::CoinsOf(COIN_1));
}

// A store may deliver an unconfirmed purchase again while the game still waits for the ledger to redeem it.
TEST_F(Shop, APurchaseDeliveredAgainWhileItIsRedeemedIsPaidOnce) {
    StartInMenu();
    const int coins = Player().coin;
    const Product product{.id = IAPItems::ProductId(COIN_1), .transactionId = "twice"};
    // Both deliveries come before a frame has run, so the first is still waiting to be redeemed
    // when the second arrives.
    for (int delivery = 0; delivery < 2; ++delivery) IAPManager::Instance()->ProcessPurchase(product);
    Wait(1);
    EXPECT_EQ(Player().coin, coins + ShopPackageItems::CoinsOf(COIN_1));
    // The transaction is listed once, which is what a third delivery would be compared with.
    EXPECT_THAT(Player().grantedTransactions, testing::ElementsAre("twice"));
}

TEST_F(Shop, TheFreeCoinsComeOnceADayWhateverTheClockDoes) {
    InAKilledRun([&] {
        OpenShop();
        // The run is killed before the claim is tapped; the coins must be in the saved record by
        // then.
        TapBuy("COIN_FREE");
    });
    StartInMenu({.data = folder});
    OpenShop();
    // Goes past the button, which is not on offer, and must pay nothing: 900 + 100 stays 1000.
    IAPManager::BuyCoinFree();
    EXPECT_EQ(Player().coin, 1000);
    // The hours add up. After 23 the day is not over. Going back 400 days must neither free the
    // coins nor lock them for 400 days: the wait starts again from the clock as set back, and 23 +
    // 2 = 25 hours later they are ready.
    for (const auto& [hours, isReady] : {std::pair{23, false}, {-24 * 400, false}, {23, false}, {2, true}}) {
        // The clock moves while the game is paused, so the offer has to be worked out again on
        // return.
        Pause();
        Clock::Advance(TimeSpan::FromHours(hours));
        Resume();
        Wait(0.1f);
        EXPECT_EQ(Shows("FREE"), isReady) << hours;
    }
    TapBuy("COIN_FREE");
    ClaimAndLetFly();
    EXPECT_EQ(Player().coin, 1100);
    EXPECT_FALSE(Shows("FREE"));
}

}  // namespace
}  // namespace Systems
