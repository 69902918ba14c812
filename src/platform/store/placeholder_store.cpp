#include "platform/store/placeholder_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/base/random.h"
#include "engine/content/catalogue.h"
#include "platform/device/clock.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"

namespace Platform {

using namespace Engine;

namespace {

void AttachReceipt(Product& product, const std::string& transactionId) {
    const Json order = Json::Object({{"orderId", transactionId}, {"productId", product.id}});
    const PayloadAndroid payload{order.Dump(), "unsigned"};
    product.transactionId = transactionId;
    product.receipt = ToJson(Receipt{"Placeholder", transactionId, ToJson(payload).Dump()}).Dump();
}

}  // namespace

Store& DeviceStore() {
    return PlaceholderStore::Instance();
}

PlaceholderStore& PlaceholderStore::Instance() {
    static PlaceholderStore& store = *new PlaceholderStore;
    return store;
}

void PlaceholderStore::Initialize(StoreListener& listener, std::vector<Product> products) {
    _listener = &listener;
    _products = std::move(products);
    Start();
}

Task<> PlaceholderStore::Start() {
    co_await NextFrame();
    if (failsToStart) {
        _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "");
        co_return;
    }
    ReadCatalogue();
    _file.emplace(DataFolder::Path(), "purchases", FromJson<std::vector<Transaction>>);
    _transactions = FromJson<std::vector<Transaction>>(_file->Get());
    for (const Transaction& transaction : _transactions) {
        Product* product = Find(transaction.productId);
        if (product && transaction.isConfirmed) AttachReceipt(*product, transaction.id);
    }
    _listener->OnInitialized();
    for (const Transaction& transaction : std::vector(_transactions)) {
        if (!transaction.isConfirmed) Deliver(transaction);
    }
}

void PlaceholderStore::ReadCatalogue() {
    const Json catalogue = Json::Parse(Catalogue::Read("store/catalogue"));
    for (Product& product : _products) {
        const Json& entry = catalogue["products"][product.id];
        product.availableToPurchase = !entry.IsNull();
        if (!product.availableToPurchase) continue;
        product.title = entry["title"].AsString();
        product.description = entry["description"].AsString();
        product.isoCurrencyCode = catalogue["currency"].AsString();
        product.priceInCents = entry["cents"].AsInt();
        product.priceText = fmt::format("{}{}.{:02}", catalogue["symbol"].AsString(),
                                        product.priceInCents / 100, product.priceInCents % 100);
    }
}

Task<> PlaceholderStore::Offer(std::string productId) {
    using enum PurchaseFailureReason;
    co_await NextFrame();
    const Product* product = Find(productId);
    if (!product || !Online::Client().network.IsOnline()) {
        _listener->OnPurchaseFailed({.id = productId}, PurchasingUnavailable);
        co_return;
    }
    const auto earlier = std::ranges::find(_transactions, productId, &Transaction::productId);
    if (earlier != _transactions.end()) {
        _listener->OnPurchaseFailed(*product,
                                    earlier->isConfirmed ? DuplicateTransaction : ExistingPurchasePending);
    } else if (!_onSheet) {
        _onSheet = *product;
        OnSheetRequested(*product);
    }
}

Task<> PlaceholderStore::Settle(bool isPaying) {
    using enum PurchaseFailureReason;
    const std::optional<Product> product = std::exchange(_onSheet, std::nullopt);
    if (!product) co_return;
    co_await NextFrame();
    if (!isPaying || payment == Payment::IsDeclined) {
        _listener->OnPurchaseFailed(*product, isPaying ? PaymentDeclined : UserCancelled);
        co_return;
    }
    const Transaction paid{
        fmt::format("test.{}.{:08x}", Clock::UtcNow().UnixMilliseconds(), uint32_t(Random.Bits())),
        product->id};
    _transactions.push_back(paid);
    Keep();
    if (payment == Payment::IsDeferred) {
        _listener->OnPurchaseDeferred(*product);
    } else if (payment != Payment::IsNotDelivered) {
        Deliver(paid);
    }
}

void PlaceholderStore::Deliver(Transaction transaction) {
    Product* listed = Find(transaction.productId);
    Product bought = listed ? *listed : Product{.id = transaction.productId};
    AttachReceipt(bought, transaction.id);
    if (_listener->ProcessPurchase(bought) == PurchaseProcessingResult::Pending) return;
    if (payment == Payment::IsNotConfirmed) return;

    const auto kept = std::ranges::find(_transactions, transaction.id, &Transaction::id);
    if (bought.type == ProductType::NonConsumable) {
        kept->isConfirmed = true;
        *listed = bought;
    } else {
        _transactions.erase(kept);
    }
    Keep();
}

Product* PlaceholderStore::Find(const std::string& productId) {
    const auto found = std::ranges::find(_products, productId, &Product::id);
    return found == _products.end() ? nullptr : &*found;
}

}  // namespace Platform
