// The game's side of the store: it starts purchases, grants each exactly once and reports every step. It
// lasts the whole run, because a purchase can be delivered in any scene.
#pragma once

#include <string>

#include "core/common/singleton.h"
#include "economy/shop/shop_package_items.h"
#include "platform/store/store.h"

namespace Systems {

enum class IAP_PurchaseState { SUCCESSFUL, FAILED };

class IAP_PopupStateManager {
public:
    static inline IAP_PurchaseState IAPPurchaseState = IAP_PurchaseState::FAILED;
    static inline Event<IAP_PurchaseState> IAPStateChanged;
    // A purchase has ended, for now, with no result to show: it was deferred, say.
    static inline Event<> PurchaseDropped;

    // Shows the result's popup.
    static void UpdateIAPPopupState(IAP_PurchaseState state);
};

class IAPManager : public MonoSingleton<IAPManager>, public StoreListener {
public:
    static inline Event<> FreeCoinCollected;

    void BuyPackageButtonClick(ItemType type);
    void BuyProductID(const std::string& productId);
    static void BuyCoinFree();
    static void BuyCoinWatchAd();
    void RestorePurchases() const;

    bool IsInitialized() const { return _isInitialized; }
    std::string GetProductPriceFromStore(const std::string& id) const;  // Empty when it is not known.
    void RetryInitStore();
    static std::string GetPurchasePlace() { return Scenes::CurrentName(); }

    // For debugging.
    static void ListPurchases();
    static void ListAvailableProducts();

    void Start() override { InitializeWhenReady(); }

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const Product& product) override;

private:
    Task<> InitializeWhenReady();
    // Grants a delivered purchase once it is redeemed, and confirms it to the store once that is saved.
    Task<> RedeemAndGrant(Product product);
    PurchaseProcessingResult GrantRedeemed(const Product& product);
    void InitPurchasing();
    const Product* FindProduct(const std::string& id) const;

    bool _isInitialized = false;
};

}  // namespace Systems
