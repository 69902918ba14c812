/*
 * Fetches served values, keeps the last good set and lays it over the defaults. FetchAndActivate
 * is the way in: it checks the throttle and the minimum interval, has Fetch get the installation's
 * id and token and post the request, and stores the entries only after the checks on the answer
 * have passed. Fail notes the reason before it throws, so Info still tells it afterwards.
 * AllValues works from what is stored and sends nothing.
 */
#include "platform/remote_config/remote_config.h"

#include "engine/base/json_fields.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"

namespace Platform {
namespace {

constexpr TimeSpan kThrottleTime = TimeSpan::FromMinutes(30);

}  // namespace

bool ConfigValue::AsBool() const {
    constexpr std::string_view kTrue[] = {"1", "true", "t", "yes", "y", "on"};
    return std::ranges::count(kTrue, ToLower(Trim(text))) > 0;
}

RemoteConfig::RemoteConfig(Network& network, Installations& installations,
                           const std::filesystem::path& folder)
    : _network(network),
      _installations(installations),
      _activated(folder, "remote_config", [](const Json& kept) {
          FromJson<int64_t>(kept["fetchTime"]);
          kept["entries"].AsObject();
      }) {
    // The minimum interval thus holds across runs; the throttle is not kept and ends with this
    // object.
    _info.fetchTime = DateTime(FromJson<int64_t>(_activated.Get()["fetchTime"]));
}

Task<> RemoteConfig::FetchAndActivate() {
    _info.status = FetchStatus::Pending;
    co_await NextFrame();
    if (Clock::UtcNow() < _info.throttledUntil) Fail(FetchFailureReason::Throttled, "Fetching is throttled");

    const double age = (Clock::UtcNow() - _info.fetchTime).TotalMilliseconds();
    // An age below 0 means the clock was set back, and asks at once. With an interval of 60000, an
    // age of 59999 skips the request; with the default of 0 none is skipped.
    if (age < 0 || age >= _settings.minimumFetchIntervalMs) {
        const int timeout =
            (_settings.fetchTimeoutMs > 0 ? _settings : RemoteConfigSettings()).fetchTimeoutMs;
        const HttpResponse response = co_await Fetch(timeout);
        if (response.status == HttpResponse::kTooManyRequests) {
            // Until then a call fails at the check above, without a request.
            _info.throttledUntil = Clock::UtcNow() + kThrottleTime;
            Fail(FetchFailureReason::Throttled, response.ErrorText());
        }
        const Json answer = Json::TryParse(response.body).value_or(Json());
        const std::string state = answer["state"].IsString() ? answer["state"].AsString() : "";
        Json entries = answer["entries"];
        // A project without a template, or with an empty one, has no values to lay over the defaults.
        if (state == "NO_TEMPLATE" || state == "EMPTY_CONFIG") entries = Json::Object();
        // Such an answer confirms the values at hand, so they are stored again with a new fetch
        // time.
        if (state == "NO_CHANGE") entries = _activated.Get()["entries"];
        // An error answer is refused here whatever its state says; nothing has been stored yet.
        if (!response.Succeeded() || !answer.IsObject() || state == "INSTANCE_STATE_UNSPECIFIED")
            Fail(FetchFailureReason::Error, response.ErrorText());
        if (!entries.IsObject()) Fail(FetchFailureReason::Error, "The answer holds no values");
        _info.fetchTime = Clock::UtcNow();
        _activated.Set(Json::Object({{"entries", entries}, {"fetchTime", _info.fetchTime.Ticks()}}));
    }
    _info.status = FetchStatus::Success;
    _info.failureReason = FetchFailureReason::None;
}

std::map<std::string, ConfigValue> RemoteConfig::AllValues() const {
    std::map<std::string, ConfigValue> values;
    for (const auto& [key, text] : _defaults) values[key] = {text};
    for (const auto& [key, value] : _activated.Get()["entries"].AsObject()) {
        // A served true becomes the text "true", which AsBool understands.
        values[key] = {value.IsString() ? value.AsString() : value.Dump()};
    }
    return values;
}

// The hosted fetch: the installation's id and token, and what the service may tell values apart by.
Task<HttpResponse> RemoteConfig::Fetch(int timeoutMs) {
    Installation installation;
    try {
        installation = co_await _installations.Current();
    } catch (const Failure& failure) {
        // As a response with status 0 this ends in Fail like any failed request, rather than
        // leaving the status at Pending.
        co_return HttpResponse{0, failure.what()};
    }
    const Json request = Json::Object({{"app_instance_id", installation.id},
                                       {"app_instance_id_token", installation.token},
                                       {"app_id", Settings::Text("backend.appId")},
                                       {"sdk_version", "stackmoor:1"}});
    const std::string url = Settings::Text("backend.remoteConfig") + "/projects/" +
                            Settings::Text("backend.projectId") + "/namespaces/firebase:fetch?" +
                            EncodeForm({{"key", Settings::Text("backend.apiKey")}});
    // The time-out covers this request alone; those for the installation keep their own 10
    // seconds.
    co_return co_await _network.Send(
        {.method = "POST", .url = url, .body = request.Dump(), .timeoutMs = timeoutMs});
}

void RemoteConfig::Fail(FetchFailureReason reason, const std::string& text) {
    _info.status = FetchStatus::Failure;
    _info.failureReason = reason;
    throw Failure(text);
}

}  // namespace Platform
