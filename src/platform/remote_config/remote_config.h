// Values that the backend serves by key, laid over the game's defaults, fetched by the hosted remote
// configuration's protocol. What was fetched last is kept between runs.
#pragma once

#include "platform/device/date_time.h"
#include "platform/http/network.h"
#include "platform/remote_config/installations.h"
#include "platform/storage/kept_json.h"

namespace Platform {

struct ConfigValue {
    std::string text;

    bool AsBool() const;  // True for "1", "true", "t", "yes", "y" and "on", in any case.
};

struct RemoteConfigSettings {
    int fetchTimeoutMs = 60'000;  // 0 stands for this default.
    int minimumFetchIntervalMs = 0;
};

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    DateTime fetchTime;  // Of the last success, in UTC.
    DateTime throttledUntil;
};

class RemoteConfig : public Owner {
public:
    RemoteConfig(Network& network, Installations& installations, const std::filesystem::path& folder);

    void SetSettings(RemoteConfigSettings settings) { _settings = settings; }
    void SetDefaults(std::map<std::string, std::string> defaults) { _defaults = std::move(defaults); }

    // Within the minimum interval it succeeds without asking. When it faults, the values stay as they were.
    Task<> FetchAndActivate();

    std::map<std::string, ConfigValue> AllValues() const;
    const FetchInfo& Info() const { return _info; }

    // Has the next fetch ask, however recent the last one is.
    void Expire() { _info.fetchTime = {}; }

private:
    [[noreturn]] void Fail(FetchFailureReason reason, const std::string& text);
    Task<HttpResponse> Fetch(int timeoutMs);

    Network& _network;
    Installations& _installations;
    KeptJson _activated;
    RemoteConfigSettings _settings;
    std::map<std::string, std::string> _defaults;
    FetchInfo _info;
};

}  // namespace Platform
