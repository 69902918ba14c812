// The four services that the game reports to. Each call is one entry in the journal, also before the service
// was started; the comments give the entry's name where it is not the function's in snake_case.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/base/json.h"

namespace Platform {

namespace Analytics {

// Under the event's name. Parameters keep their order and their kind: {{"level", 3}, {"time", 1.5}}.
void LogEvent(std::string name, Engine::Json::Members parameters = {});
void SetUserProperty(std::string name, std::string value);
void SetUserId(std::string id);
void ResetData();

}  // namespace Analytics

namespace GameAnalytics {

enum class Severity { Debug, Info, Warning, Error, Critical };

struct Purchase {
    std::string currency;
    int amountInCents = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt{};  // These two prove the purchase. They are never recorded.
    std::string signature{};
};

void Initialize();
void SubscribeToImpressions();
void SetCustomId(std::string id);
void DesignEvent(std::string eventId, std::optional<double> value = {});  // Under the event's id.
void ErrorEvent(Severity severity, std::string message);
void BusinessEvent(const Purchase& purchase);

}  // namespace GameAnalytics

namespace Attribution {

enum class Environment { Sandbox, Production };

struct Config {
    std::string appToken;
    Environment environment = Environment::Production;
    bool verboseLog = false;
    bool sendInBackground = false;
    std::string appSecret;  // Never recorded.
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

void Start(const Config& config);
std::string DeviceId();
void TrackEvent(std::string eventToken);  // This and the next: under the token.
void TrackRevenue(std::string eventToken, double amount, std::string currency, std::string transactionId);
void TrackAdRevenue(const AdRevenue& revenue);
void SetPushToken(std::string token);

}  // namespace Attribution

namespace CrashReports {

// From here on, an exception that ends the process is recorded first, as "fatal".
void Start();
void Log(std::string message);
void LogException(const std::exception& error);

}  // namespace CrashReports
}  // namespace Platform
