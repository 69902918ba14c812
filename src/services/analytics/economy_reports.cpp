// What AnalyticsManager reports of resources and purchases.
#include "engine/base/log.h"
#include "services/analytics/reporting.h"
#include "services/setup/firebase_manager.h"

namespace Systems {

using namespace Reporting;

// The player's record must already hold the new life count when this is called. The event carries
// it as a number, the user property as text.
void AnalyticsManager::LifeChangedEvent() {
    LogEvent("life_event", {{"life_value", Player().life}});
    SetUserProperty("life", std::to_string(Player().life));
}

// The level is the saved one, read at the moment of the call, while the amount goes out just as
// passed, with no check for zero or sign.
void AnalyticsManager::GainResource(Word resourceCurrency, int amount, Word itemID, Word gainType) {
    LogEvent("earn_virtual_currency", {SavedLevel(),
                                       {"currency", resourceCurrency},
                                       {"value", amount},
                                       {"item_id", itemID},
                                       {"gain_type", gainType}});
}

// Whether something was gained or lost shows in the event name and in lose_type; the amount gets
// no minus sign here.
void AnalyticsManager::LoseResource(Word resourceCurrency, int amount, Word itemID, Word loseType) {
    LogEvent("spend_virtual_currency", {SavedLevel(),
                                        {"currency", resourceCurrency},
                                        {"value", amount},
                                        {"item_id", itemID},
                                        {"lose_type", loseType}});
}

void AnalyticsManager::ShopVisited(int currentLevel, Word placement) {
    LogEvent("shop_visited", {{"level", currentLevel}, {"source", placement}});
}

void AnalyticsManager::IAPRequested(int currentLevel, Named itemType, Word requestPlace) {
    // A request made before Firebase is initialized is dropped, not kept for later.
    if (!FirebaseManager::IsFirebaseInitialized()) return;
    LogEvent("shop_purchase_request",
             {{"level", currentLevel}, {"item_name", itemType.text}, {"screen_name", requestPlace}});
}

void AnalyticsManager::IAPProcessFinished(const PurchaseReport& iapProduct, Word productID, Word requestPlace,
                                          bool isSuccess, Word errorMessage) {
    if (!FirebaseManager::IsFirebaseInitialized()) return;
    // The binding follows the order in which PurchaseReport declares its members, so reordering
    // them there would change what each name means here.
    const auto& [currency, exactPrice, transactionId] = iapProduct;
    // The cast drops a fraction, so 4.99 is reported as 4. The revenue call below gets exactPrice
    // without the cast.
    const Json::Member price{"price", static_cast<int64_t>(exactPrice)};
    const Json::Member transaction{"transaction_id", transactionId}, place{"placement", requestPlace};
    const Json::Member success{"success", Flag(isSuccess)}, failure{"error_message", Cut(errorMessage)};
    // An exception in here is logged and goes no further, so a failing report does not stop the
    // caller. If LogEvent throws, the revenue and the mirrored line are skipped too.
    try {
        LogEvent("purchase_iap_result", {MenuLevel(),
                                         {"currency", currency},
                                         price,
                                         {"item_name", productID},
                                         transaction,
                                         place,
                                         success,
                                         failure});
        // A failed purchase is reported with its error text but adds no revenue.
        if (isSuccess) TrackIAPRevenueAdjust(exactPrice, currency, transactionId);
        GenerateStringForEventLogs(
            "purchase_iap_result",
            {MenuLevel(), price, {"productID", productID}, transaction, place, success, failure});
    } catch (const std::exception& error) {
        Log::Error("IAPProcessFinishedSuccessful log exception.Stack Trace: {}", error.what());
    }
}

}  // namespace Systems
