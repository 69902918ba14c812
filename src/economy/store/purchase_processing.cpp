// What becomes of a purchase that the store delivers.
//
// A store delivers an unfinished purchase to every device of its account, so two devices may hold one at
// once. Only the device that redeems it in the ledger on the backend grants it, and then confirms it to the
// store: the ledger takes each transaction once, for the player who came first, and that player may redeem it
// again to grant what a kill cut short.
#include "core/common/collections.h"
#include "core/record/save_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "economy/store/iap_items.h"
#include "economy/store/iap_manager.h"
#include "economy/store/unlock_content_command.h"
#include "engine/async/wait.h"
#include "platform/analytics/analytics.h"
#include "platform/device/kill_points.h"
#include "platform/online/online.h"
#include "services/analytics/analytics_manager.h"
#include "services/setup/firebase_manager.h"

namespace Systems {
namespace {

using enum PurchaseProcessingResult;

constexpr size_t kGrantsRemembered = 8;
constexpr char kLedger[] = "Purchases";
constexpr int kSecondsToSignIn = 30;

PurchaseProcessingResult FailAndKeep(const std::string& report) {
    AnalyticsManager::LogError(report);
    IAP_PopupStateManager::UpdateIAPPopupState(IAP_PurchaseState::FAILED);
    return Pending;
}

// For a step that must not stand between a player and what was paid for.
void Attempt(const Product& product, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("A step after the purchase of {} failed: {}", product.id, error.what());
    }
}

void SendBusinessEvent(const Product& product, ItemType item) {
    const auto receipt = FromJson<Receipt>(Json::Parse(product.receipt));
    const auto payload = FromJson<PayloadAndroid>(Json::Parse(receipt.Payload));
    GameAnalytics::BusinessEvent({product.isoCurrencyCode, product.priceInCents, std::string(EnumName(item)),
                                  product.id, IAPManager::GetPurchasePlace(), payload.json,
                                  payload.signature});
}

enum class Grant { Refused, Saved, Unsaved };

// The transaction is noted in the same save as its grant. Should the game die before the store hears of it,
// the note keeps the next delivery from paying again. Should the save fail, the store is not told, so that a
// grant that never reached the disk is paid again at the next start, and one that a later save kept is not.
Grant GrantAndSave(UnlockContentCommand& command, const std::string& transactionId) {
    std::vector<std::string>& granted = Player().grantedTransactions;
    granted.push_back(transactionId);
    try {
        if (!command.Execute()) {
            granted.pop_back();
            return Grant::Refused;
        }
    } catch (...) {
        granted.pop_back();
        throw;
    }
    if (granted.size() > kGrantsRemembered) granted.erase(granted.begin());
    return SaveManager::SaveGameState() ? Grant::Saved : Grant::Unsaved;
}

PurchaseProcessingResult Postpone() {
    IAP_PopupStateManager::PurchaseDropped();
    return Pending;
}

// A ledger key holds any transaction id, one for one: the characters that keys cannot hold are escaped.
std::string LedgerKey(std::string_view transactionId) {
    std::string key;
    for (const char c : transactionId) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view(".#$[]/%").find(c) != std::string_view::npos) {
            key += fmt::format("%{:02X}", byte);
        } else {
            key += c;
        }
    }
    return key;
}

enum class Redeemed { Here, Elsewhere, NotNow };

Task<Redeemed> Redeem(std::string transactionId, std::string productId) {
    for (int waited = 0; Online::Client().auth.UserId().empty(); ++waited) {
        if (waited == kSecondsToSignIn) co_return Redeemed::NotNow;
        co_await Seconds(1);
    }
    const std::string me = Online::Client().auth.UserId();
    const DatabaseReference entry =
        FirebaseManager::playerDataDBreference.Child(kLedger).Child(LedgerKey(transactionId));
    const Task<> written = co_await entry.Set(Json::Object({{"By", me}, {"Product", productId}})).Settled();
    if (written.Succeeded()) co_return Redeemed::Here;
    try {
        written.Result();
    } catch (const DatabaseError& error) {
        // The ledger refuses only a transaction that another player has redeemed.
        if (error.code == DatabaseError::PermissionDenied) co_return Redeemed::Elsewhere;
    } catch (const std::exception&) {
    }
    Log::Warning("The purchase {} cannot be redeemed now: {}", transactionId, written.ErrorText());
    co_return Redeemed::NotNow;
}

}  // namespace

PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
    if (product.isRestored || Contains(Player().grantedTransactions, product.transactionId)) {
        if (product.isRestored)
            AnalyticsManager::LogInfoMessage(fmt::format("restored product: {0}", product.id));
        // The one grant that is not in the record.
        if (product.type == ProductType::NonConsumable) RemoveAdsManager::SetRemoveAdsPurchased(true);
        return Complete;
    }
    Log::Info("Processing Purchase: {}", product.id);
    if (product.isDeferred) {
        Log::Warning("We received your purchase intent");
        return Postpone();
    }
    if (!IAPItems::ItemOf(product.id))
        return FailAndKeep("ProcessPurchase: FAIL. Unrecognized product: " + product.id);
    RedeemAndGrant(product);
    return Pending;
}

Task<> IAPManager::RedeemAndGrant(Product product) {
    switch (co_await Redeem(product.transactionId, product.id)) {
        case Redeemed::Here: break;
        case Redeemed::Elsewhere:
            Log::Info("The purchase {} was granted on another device", product.transactionId);
            co_return IAP_PopupStateManager::PurchaseDropped();
        case Redeemed::NotNow:
            FailAndKeep("ProcessPurchase: FAIL. The purchase cannot be redeemed now: " + product.id);
            co_return;
    }
    // A second delivery of the same purchase may have been granted meanwhile.
    if (Contains(Player().grantedTransactions, product.transactionId) || GrantRedeemed(product) == Complete)
        DeviceStore().ConfirmPendingPurchase(product);
}

PurchaseProcessingResult IAPManager::GrantRedeemed(const Product& product) {
    const ItemType item = *IAPItems::ItemOf(product.id);
    Log::Info("ProcessPurchase: PASS. Product: '{0}'", product.id);

    UnlockContentCommand command(product.id);
    Grant grant = Grant::Refused;
    try {
        grant = GrantAndSave(command, product.transactionId);
        if (grant == Grant::Refused) return Postpone();
    } catch (const std::exception& error) {
        return FailAndKeep(
            fmt::format("ProcessPurchase exception with product : {}. Exception: {}. "
                        "PurchaseProcessingResult is Pending.",
                        product.id, error.what()));
    }
    Attempt(product, [&] { SendBusinessEvent(product, item); });
    Attempt(product, [&] {
        AnalyticsManager::IAPProcessFinished(
            {product.isoCurrencyCode, product.Price(), product.transactionId}, product.id, GetPurchasePlace(),
            true, "");
    });
    Attempt(product, [&] { command.Present(); });
    Attempt(product, [] { IAP_PopupStateManager::UpdateIAPPopupState(IAP_PurchaseState::SUCCESSFUL); });
    KillPoints::Pass("purchase");
    return grant == Grant::Saved ? Complete : Pending;
}

}  // namespace Systems
