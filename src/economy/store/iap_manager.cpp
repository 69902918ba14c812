/*
 * Runs purchases against the device's store. InitPurchasing hands this manager to the store as its
 * listener, and the store answers through the On... methods. FindProduct finds nothing until
 * _isInitialized is set, so prices, purchases and restoring all depend on that flag. Failed
 * purchases go through ShowFailure to the analytics and the popup, while the free coins and the
 * advert's coins bypass the store.
 */
#include "economy/store/iap_manager.h"

#include "core/connection/connection_state_manager.h"
#include "core/panels/ui_manager.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "economy/adverts/reward_manager.h"
#include "economy/rewards/reward_animation_manager.h"
#include "economy/store/iap_items.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_config_data_manager.h"

namespace Systems {
namespace {

void ShowFailure(const std::string& report) {
    AnalyticsManager::LogError(report);
    IAP_PopupStateManager::UpdateIAPPopupState(IAP_PurchaseState::FAILED);
}

}  // namespace

// The state is stored before the popup opens and before the event is raised, so both can read the
// new value. With no UIManager the popup is left out, but the event still goes out. A state other
// than SUCCESSFUL shows the failure page.
void IAP_PopupStateManager::UpdateIAPPopupState(IAP_PurchaseState state) {
    IAPPurchaseState = state;
    if (const auto ui = UIManager::Instance()) {
        ui->ShowUIPopupState(state == IAP_PurchaseState::SUCCESSFUL ? PopupPage::Successful
                                                                    : PopupPage::Fail);
    }
    IAPStateChanged(state);
}

// Purchases left over from the last run come with the start. They need the configured contents, and a scene
// to be shown in.
Task<> IAPManager::InitializeWhenReady() {
    co_await Until([] { return RemoteConfigDataManager::IsFetchComplete() && UIManager::Instance(); });
    InitPurchasing();
}

void IAPManager::InitPurchasing() {
    DeviceStore().Initialize(*this, IAPItems::AllProducts());
}

void IAPManager::RetryInitStore() {
    // A store that is ready is not set up twice, and nothing is tried offline. BuyProductID calls
    // this again at the next click.
    if (IsInitialized()) return;
    if (!ConnectionStateManager::IsOnline()) {
        return AnalyticsManager::LogInfoMessage("InitPurchasing will NOT execute.OfflineMode.");
    }
    AnalyticsManager::LogInfoMessage("InitPurchasing will execute.OnlineMod.");
    InitPurchasing();
}

void IAPManager::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    // The flag must be set before the loop, as FindProduct returns null without it and no receipt
    // would be seen.
    _isInitialized = true;
    for (const ItemType item : {ItemType::NO_ADS, ItemType::DOUBLE_PACK}) {
        const Product* product = FindProduct(IAPItems::ProductId(item));
        // A receipt means that the product was bought. A missing one changes nothing: the loop can
        // switch adverts off but not back on.
        if (product && !product->receipt.empty()) RemoveAdsManager::SetRemoveAdsPurchased(true);
    }
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    if (reason == InitializationFailureReason::PurchasingUnavailable) {
        Log::Error(
            "Unable to connect to the Google Play Billing service. User may not have a Google account on "
            "their device.");
    }
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
    const std::string report =
        fmt::format("OnInitializeFailed InitializationFailureReason: {0}.", EnumName(reason));
    AnalyticsManager::LogError(message.empty() ? report : fmt::format("{0} Message: {1}.", report, message));
}

// The pointer leads into the store's own list, so use it at once and do not keep it.
const Product* IAPManager::FindProduct(const std::string& id) const {
    if (!IsInitialized()) return nullptr;
    const auto& products = DeviceStore().Products();
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

std::string IAPManager::GetProductPriceFromStore(const std::string& id) const {
    const Product* product = FindProduct(id);
    return product ? product->priceText : "";
}

void IAPManager::BuyPackageButtonClick(ItemType type) {
    // These two must be handled first: they have no product id, and would be dropped below.
    if (type == ItemType::COIN_FREE) return BuyCoinFree();
    if (type == ItemType::COIN_WATCH_AD) return BuyCoinWatchAd();
    const std::string productId = IAPItems::ProductId(type);
    const bool isOwned = type == ItemType::NO_ADS && RemoveAdsManager::IsRemoveAdsPurchased();
    if (isOwned) Log::Info("You already purchased Remove Ads package.");
    if (isOwned || productId.empty()) return IAP_PopupStateManager::PurchaseDropped();
    BuyProductID(productId);
}

void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        ShowFailure("BuyProductID FAIL. Not initialized.Product ID: " + productId + " ");
        // The player sees a failure now, but the retry may have the store ready for the next
        // click.
        return RetryInitStore();
    }
    const Product* product = FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        return ShowFailure(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase. " +
            productId);
    }
    Log::Info("Purchasing product asychronously: '{0}'", productId);
    // This only starts the purchase; the outcome comes through the listener's callbacks.
    DeviceStore().InitiatePurchase(productId);
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    ShowFailure(fmt::format("OnPurchaseFailed: FAIL. Product: {}, PurchaseFailureReason: {}", product.id,
                            EnumName(reason)));
}

// A deferred purchase is neither done nor failed, such as one that waits for approval, so the
// attempt is closed without reporting a failure.
void IAPManager::OnPurchaseDeferred(const Product& product) {
    Log::Info("Purchase of {} is deferred", product.id);
    IAP_PopupStateManager::PurchaseDropped();
}

void IAPManager::BuyCoinFree() {
    // The flag stays set until FreeCoinUIManager arms the offer again, so a second click grants
    // nothing.
    if (Player().isFreeCoinPurchased) return Log::Info("Already purchased.");
    const int amount = ShopPackageItems::CoinsOf(ItemType::COIN_FREE);
    RewardAnimationManager::HoldCoinCounter();
    DataManager::AddToPlayerState(PlayerDataType::coin, amount);
    Player().isFreeCoinPurchased = true;
    Player().freeCoinUpdateTime = Clock::UtcNow().ToString();
    // The coins, the flag and the time are saved together. A save made before the flag is set
    // could let the coins be taken again after a restart.
    SaveManager::SaveGameState();
    RewardAnimationManager::ShowShopGrant({{PlayerDataType::coin, amount}}, ShopClaim::AtOnce);
    // This comes after the flag and the time are set, because FreeCoinUIManager::Check reads both
    // to start its countdown.
    FreeCoinCollected();
}

void IAPManager::BuyCoinWatchAd() {
    RewardManager::ShopCoinRewardButton();
    Log::Info("rewarded coin is added.");
    SaveManager::SaveGameState();
}

void IAPManager::ListPurchases() {
    for (const Product& product : DeviceStore().Products()) {
        Log::Info("{}", product.receipt.empty() ? "No receipt for " + product.id
                                                : "In list for  " + product.receipt);
    }
}

void IAPManager::ListAvailableProducts() {
    Log::Info("Available items:");
    for (const Product& item : DeviceStore().Products()) {
        if (!item.availableToPurchase) continue;
        Log::Info("{} - {} - {} - {:.2f} - {}", item.title, item.description, item.isoCurrencyCode,
                  item.Price(), item.priceText);
    }
}

void IAPManager::RestorePurchases() const {
    if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");
    // Restoring needs a ready store and a platform that offers it; otherwise the call only logs
    // the reason.
    if (!DeviceStore().CanRestore()) {
        return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                         DeviceStore().Name());
    }
    Log::Info("RestorePurchases started ...");
    DeviceStore().RestoreTransactions([](bool result) {
        Log::Info(
            "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
            result);
    });
}

}  // namespace Systems
