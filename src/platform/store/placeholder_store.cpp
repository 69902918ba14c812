/*
 * Plays the part of a store by keeping transactions in an encrypted file in the account's folder.
 * Offer checks a request and opens the sheet, Settle records the payment, Deliver hands it to the
 * listener, and ConfirmPendingPurchase closes it. Start delivers again whatever was left
 * unconfirmed. The file is the authority: it is read afresh for each decision, and changed only
 * through Change, under the account's lock.
 */
#include "platform/store/placeholder_store.h"

#include <algorithm>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#ifndef __wasi__
#include <sys/file.h>
#endif

#include "engine/async/wait.h"
#include "engine/base/random.h"
#include "engine/content/catalogue.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"

namespace Platform {

using namespace Engine;

namespace {

// Held while one device changes the account's purchases, so that no other device's change comes between its
// reading and its writing. A page is one device with one thread, and needs none.
class AccountLock {
public:
    explicit AccountLock([[maybe_unused]] const std::filesystem::path& folder) {
#ifndef __wasi__
        if (folder.empty()) return;
        std::error_code reportedByWrite;
        std::filesystem::create_directories(folder, reportedByWrite);
        // The lock has a file of its own because the purchases file is replaced by a rename on
        // each write, and a lock on the replaced file would not keep out a device that opens the
        // new one.
        _file = open((folder / "purchases.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Waits until the current holder lets go.
        if (_file >= 0) flock(_file, LOCK_EX);
#endif
    }
    ~AccountLock() {
        if (_file >= 0) close(_file);  // And with it the lock.
    }
    // A copy would close the same descriptor a second time.
    AccountLock(const AccountLock&) = delete;
    AccountLock& operator=(const AccountLock&) = delete;

private:
    int _file = -1;
};

// Builds JSON nested as text: the order is dumped into the payload, and the payload into the
// receipt, so a reader has to parse three times to reach the order.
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
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static PlaceholderStore& store = *new PlaceholderStore;
    return store;
}

void PlaceholderStore::Initialize(StoreListener& listener, std::vector<Product> products) {
    // Only the address is kept, so the listener has to outlive the store's use of it.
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
    const std::string account = Settings::Text("store.folder");
    _folder = account.empty() ? DataFolder::Path() : std::filesystem::path(account);
    // A copy, so the loops below are not disturbed when a delivery changes the file. Confirmed
    // purchases get their receipts before OnInitialized, so the listener finds them in place; the
    // unconfirmed are delivered after it, once the listener is ready.
    const Transactions transactions = Read();
    for (const Transaction& transaction : transactions) {
        Product* product = Find(transaction.productId);
        if (product && transaction.isConfirmed) AttachReceipt(*product, transaction.id);
    }
    _listener->OnInitialized();
    for (const Transaction& transaction : transactions) {
        if (!transaction.isConfirmed) Deliver(transaction);
    }
}

void PlaceholderStore::ReadCatalogue() {
    const Json catalogue = Json::Parse(Catalogue::Read("store/catalogue"));
    for (Product& product : _products) {
        const Json& entry = catalogue["products"][product.id];
        // A product that the catalogue does not list stays in the list, but cannot be bought and
        // gets no title or price.
        product.availableToPurchase = !entry.IsNull();
        if (!product.availableToPurchase) continue;
        product.title = entry["title"].AsString();
        product.description = entry["description"].AsString();
        product.isoCurrencyCode = catalogue["currency"].AsString();
        product.priceInCents = entry["cents"].AsInt();
        // 1205 cents give 12 and 5, and the two-digit padding makes that "12.05" after the symbol.
        product.priceText = fmt::format("{}{}.{:02}", catalogue["symbol"].AsString(),
                                        product.priceInCents / 100, product.priceInCents % 100);
    }
}

// The id is taken by value because the coroutine outlives the call, and a reference could dangle
// after the wait.
Task<> PlaceholderStore::Offer(std::string productId) {
    using enum PurchaseFailureReason;
    co_await NextFrame();
    const Product* product = Find(productId);
    if (!product || !Online::Client().network.IsOnline()) {
        _listener->OnPurchaseFailed({.id = productId}, PurchasingUnavailable);
        co_return;
    }
    const Transactions kept = Read();
    // Confirmed consumables have been erased from the file, so a record found here is either a
    // non-consumable already owned or a purchase still to be confirmed.
    const auto earlier = std::ranges::find(kept, productId, &Transaction::productId);
    if (earlier != kept.end()) {
        _listener->OnPurchaseFailed(*product,
                                    earlier->isConfirmed ? DuplicateTransaction : ExistingPurchasePending);
    } else if (!_onSheet) {
        // Set before the event, so a handler that answers at once finds the product.
        _onSheet = *product;
        OnSheetRequested(*product);
    }
}

Task<> PlaceholderStore::Settle(bool isPaying) {
    using enum PurchaseFailureReason;
    // Empties the sheet as it takes the product, so a second answer to the same sheet finds
    // nothing and ends.
    const std::optional<Product> product = std::exchange(_onSheet, std::nullopt);
    if (!product) co_return;
    co_await NextFrame();
    if (!isPaying || payment == Payment::IsDeclined) {
        _listener->OnPurchaseFailed(*product, isPaying ? PaymentDeclined : UserCancelled);
        co_return;
    }
    // The random part, eight hex digits, keeps apart two payments made in the same millisecond.
    const Transaction paid{
        fmt::format("test.{}.{:08x}", Clock::UtcNow().UnixMilliseconds(), uint32_t(Random.Bits())),
        product->id};
    // Recorded before the listener hears of it, so that a stop from here on leaves a transaction
    // for the next start to deliver.
    Change([&](Transactions& kept) { kept.push_back(paid); });
    if (payment == Payment::IsDeferred) {
        _listener->OnPurchaseDeferred(*product);
    } else if (payment != Payment::IsNotDelivered) {
        Deliver(paid);
    }
}

void PlaceholderStore::Deliver(const Transaction& transaction) {
    const Product* listed = Find(transaction.productId);
    // A copy, so the listed product has no receipt until the purchase is confirmed. A product no
    // longer listed is still delivered, with little more than its id.
    Product bought = listed ? *listed : Product{.id = transaction.productId};
    AttachReceipt(bought, transaction.id);
    // Any other answer leaves the transaction pending, until the game confirms it itself or the
    // next start delivers it again.
    if (_listener->ProcessPurchase(bought) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(bought);
}

void PlaceholderStore::ConfirmPendingPurchase(const Product& product) {
    if (payment == Payment::IsNotConfirmed) return;
    // A non-consumable stays on record as owned; anything else is erased, which lets it be bought
    // again.
    const bool isKept = product.type == ProductType::NonConsumable;
    Change([&](Transactions& kept) {
        const auto confirmed = std::ranges::find(kept, product.transactionId, &Transaction::id);
        if (confirmed == kept.end()) return;  // Another device has confirmed it.
        if (isKept) {
            confirmed->isConfirmed = true;
        } else {
            kept.erase(confirmed);
        }
    });
    // Puts the receipt and the transaction id into the product list without waiting for the next
    // start.
    if (Product* listed = Find(product.id); listed && isKept) *listed = product;
}

// The pointer leads into _products, so it holds only until Initialize replaces that list. It is
// null for an unknown id.
Product* PlaceholderStore::Find(const std::string& productId) {
    const auto found = std::ranges::find(_products, productId, &Product::id);
    return found == _products.end() ? nullptr : &*found;
}

PlaceholderStore::Transactions PlaceholderStore::Read() const {
    return FromJson<Transactions>(KeptJson(_folder, "purchases", FromJson<Transactions>).Get());
}

void PlaceholderStore::Change(const std::function<void(Transactions&)>& change) const {
    // Taken before the file is read and, being declared first, released after everything else
    // here. The callback must not call Change itself: it would open the lock file again and wait
    // for its own lock for ever.
    const AccountLock lock(_folder);
    KeptJson file(_folder, "purchases", FromJson<Transactions>);
    Transactions kept = FromJson<Transactions>(file.Get());
    change(kept);
    file.Set(ToJson(kept));
}

}  // namespace Platform
