// What the game needs of a store that sells for real money. Every answer comes later, on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/json_fields.h"

namespace Platform {

enum class ProductType { Consumable, NonConsumable };
enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;

    // What the store says of it.
    bool availableToPurchase = false;
    std::string title;
    std::string description;
    std::string isoCurrencyCode;
    int priceInCents = 0;
    std::string priceText;

    // Of the purchase being delivered; a non-consumable keeps them for good.
    std::string transactionId;
    std::string receipt;      // A Receipt as JSON.
    bool isDeferred = false;  // Someone has yet to approve the payment.
    bool isRestored = false;

    double Price() const { return priceInCents / 100.0; }
};

struct Receipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;  // A PayloadAndroid as JSON.
    JSON_FIELDS(Store, TransactionID, Payload)
};

struct PayloadAndroid {
    std::string json;
    std::string signature;
    JSON_FIELDS(json, signature)
};

class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A purchase is delivered again at every start until it has been answered Complete, or answered Pending
    // and then confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseDeferred(const Product& product) = 0;

protected:
    ~StoreListener() = default;
};

class Store {
public:
    // The products come with their id and type. The listener has to last the whole run.
    virtual void Initialize(StoreListener& listener, std::vector<Product> products) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Ends a purchase that was answered Pending: it is not delivered again.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    virtual std::string Name() const = 0;
    // False for a store that needs no asking, because it brings its receipts at every start.
    virtual bool CanRestore() const = 0;
    virtual void RestoreTransactions(std::function<void(bool)> onAnswer) = 0;

protected:
    ~Store() = default;
};

Store& DeviceStore();

}  // namespace Platform
