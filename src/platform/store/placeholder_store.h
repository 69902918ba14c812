// The store of a build without a real one. Purchases cost nothing, but are kept as a real store keeps them:
// from the payment until the game has confirmed the grant, and non-consumables for good. They belong to the
// store's account, not to the device: every device whose `store.folder` is the same folder (the data folder
// by default) is signed in to one account, and is delivered the same purchases until one of them confirms
// them.
#pragma once

#include <optional>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "platform/storage/kept_json.h"
#include "platform/store/store.h"

namespace Platform {

class PlaceholderStore final : public Store, public Engine::Owner {
public:
    enum class Payment {
        Succeeds,
        IsDeclined,
        IsDeferred,      // Approved by the next start.
        IsNotDelivered,  // As when the game is killed right after the payment,
        IsNotConfirmed,  // or right after the grant.
    };

    static PlaceholderStore& Instance();

    bool failsToStart = false;
    Payment payment = Payment::Succeeds;

    // The purchase sheet opens on this event, and answers with one of the two.
    Engine::Event<Product> OnSheetRequested;
    void Pay() { Settle(true); }
    void Cancel() { Settle(false); }

    void Initialize(StoreListener& listener, std::vector<Product> products) override;
    const std::vector<Product>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override { Offer(productId); }
    void ConfirmPendingPurchase(const Product& product) override;
    std::string Name() const override { return "Desktop"; }
    bool CanRestore() const override { return false; }
    void RestoreTransactions(std::function<void(bool)>) override {}

private:
    struct Transaction {
        std::string id;
        std::string productId;
        bool isConfirmed = false;
        JSON_FIELDS(id, productId, isConfirmed)
    };

    using Transactions = std::vector<Transaction>;

    Engine::Task<> Start();
    void ReadCatalogue();
    Engine::Task<> Offer(std::string productId);
    Engine::Task<> Settle(bool isPaying);
    void Deliver(const Transaction& transaction);
    Product* Find(const std::string& productId);

    // The account's purchases as they are now: another device may have changed them since the last look.
    Transactions Read() const;
    // Changes them as one step that no other device's step comes between.
    void Change(const std::function<void(Transactions&)>& change) const;

    StoreListener* _listener = nullptr;
    std::vector<Product> _products;
    std::filesystem::path _folder;
    std::optional<Product> _onSheet;
};

}  // namespace Platform
