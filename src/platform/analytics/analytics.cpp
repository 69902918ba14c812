/*
 * Turns calls to four reporting services into journal entries made of a service, a name and JSON
 * parameters. Nearly everything goes through Report, and the functions differ only in the names
 * and members they hand it. Two pieces of state outlast a call: the device id kept in the
 * preferences, and the terminate handler that CrashReports::Start replaces.
 */
#include "platform/analytics/analytics.h"

#include <random>

#include "engine/base/enum_names.h"
#include "platform/analytics/journal.h"
#include "platform/storage/preferences.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr const char* kAnalytics = "analytics";
constexpr const char* kGameAnalytics = "game_analytics";
constexpr const char* kAttribution = "attribution";
constexpr const char* kCrash = "crash";

// Null until CrashReports::Start has run, which also makes it the sign that the handler is
// installed.
std::terminate_handler previousTerminate = nullptr;

void Report(const char* service, std::string name, Json::Members params = {}) {
    Journal::Record({service, std::move(name), Json::Object(std::move(params))});
}

// Runs as the terminate handler. It may neither return nor let an exception out, so the one in
// flight is caught again here.
[[noreturn]] void ReportAndTerminate() {
    std::string message = "Terminated";
    try {
        // Rethrowing is the way to get at the exception's type and text. If the process ends
        // without an exception, the message stays "Terminated".
        if (const auto error = std::current_exception()) std::rethrow_exception(error);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Unknown exception";
    }
    // Recorded before the earlier handler is called, since that one normally ends the process.
    Report(kCrash, "fatal", {{"message", message}});
    previousTerminate();
    // Reached only if the earlier handler returns, which this function must not do.
    std::abort();
}

}  // namespace

void Analytics::LogEvent(std::string name, Json::Members parameters) {
    Report(kAnalytics, std::move(name), std::move(parameters));
}

void Analytics::SetUserProperty(std::string name, std::string value) {
    Report(kAnalytics, "set_user_property", {{"name", name}, {"value", value}});
}

void Analytics::SetUserId(std::string id) {
    Report(kAnalytics, "set_user_id", {{"id", id}});
}

void Analytics::ResetData() {
    Report(kAnalytics, "reset_data");
}

void GameAnalytics::Initialize() {
    Report(kGameAnalytics, "initialize");
}

void GameAnalytics::SubscribeToImpressions() {
    Report(kGameAnalytics, "subscribe_to_impressions");
}

void GameAnalytics::SetCustomId(std::string id) {
    Report(kGameAnalytics, "set_custom_id", {{"id", id}});
}

void GameAnalytics::DesignEvent(std::string eventId, std::optional<double> value) {
    // Without a value the entry has no member at all, so a missing value can be told from a value
    // of 0.
    Report(kGameAnalytics, std::move(eventId), value ? Json::Members{{"value", *value}} : Json::Members{});
}

void GameAnalytics::ErrorEvent(Severity severity, std::string message) {
    Report(kGameAnalytics, "error_event", {{"severity", EnumName(severity)}, {"message", message}});
}

// Writes the fields one by one, which keeps the receipt and the signature out of the entry. The
// amount is in cents: 4.99 is recorded as 499.
void GameAnalytics::BusinessEvent(const Purchase& purchase) {
    Report(kGameAnalytics, "business_event",
           {{"currency", purchase.currency},
            {"amount", purchase.amountInCents},
            {"item_type", purchase.itemType},
            {"item_id", purchase.itemId},
            {"cart_type", purchase.cartType}});
}

void Attribution::Start(const Config& config) {
    // For the secret, the entry only says whether there is one.
    Report(kAttribution, "start",
           {{"app_token", config.appToken},
            {"environment", EnumName(config.environment)},
            {"verbose_log", config.verboseLog},
            {"send_in_background", config.sendInBackground},
            {"has_app_secret", !config.appSecret.empty()}});
}

// Not drawn from the game's source of chance, or a first run would differ from a later one.
std::string Attribution::DeviceId() {
    // The id lives under this key; a changed key would give every existing installation a new id.
    constexpr std::string_view kKey = "attribution.deviceId";
    if (!Preferences::HasKey(kKey)) {
        std::random_device random;
        // Two draws of 32 bits, each padded to eight hex digits, so the id always has 16: a draw
        // of 255 becomes 000000ff. It is stored at once, and later calls read the same one back.
        Preferences::SetString(kKey, fmt::format("{:08x}{:08x}", random(), random()));
    }
    return Preferences::GetString(kKey);
}

void Attribution::TrackEvent(std::string eventToken) {
    Report(kAttribution, std::move(eventToken));
}

void Attribution::TrackRevenue(std::string eventToken, double amount, std::string currency,
                               std::string transactionId) {
    // Has the same name as a plain event with this token; the parameters tell the two apart.
    Report(kAttribution, std::move(eventToken),
           {{"revenue", amount}, {"currency", currency}, {"transaction_id", transactionId}});
}

void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
    Report(kAttribution, "track_ad_revenue",
           {{"source", revenue.source},
            {"revenue", revenue.revenue},
            {"currency", revenue.currency},
            {"network", revenue.network},
            {"ad_unit", revenue.adUnit},
            {"placement", revenue.placement}});
}

void Attribution::SetPushToken(std::string token) {
    // Builds its entry directly because Report has no way to set the fourth field.
    Journal::Record({kAttribution, "set_push_token", Json::Object({{"token", token}}), true});
}

void CrashReports::Start() {
    // Installed only once. A second exchange would return ReportAndTerminate itself as the earlier
    // handler, and it would then call itself without end.
    if (!previousTerminate) previousTerminate = std::set_terminate(ReportAndTerminate);
    Report(kCrash, "start");
}

void CrashReports::Log(std::string message) {
    Report(kCrash, "log", {{"message", message}});
}

void CrashReports::LogException(const std::exception& error) {
    Report(kCrash, "log_exception", {{"message", error.what()}});
}

}  // namespace Platform
