/*
 * Sets up remote configuration in one pass: settings, defaults, a fetch if one is asked for, then
 * the resulting values go to the provider that applies them. Defaults that fail to load and a
 * fetch that fails are logged and do not stop the pass, so completion is announced with the best
 * values at hand. ReportFetch only writes to the log; its findings do not steer the setup.
 */
#include "services/remote_config/remote_config_data_manager.h"

#include "engine/base/build.h"
#include "engine/base/log.h"
#include "platform/online/online.h"
#include "services/remote_config/firebase_config_data_provider.h"

namespace Systems {
namespace {

// 3'600'000 ms is one hour: a release build that asks again sooner gets the values it fetched
// last. With 0, a debug build goes to the server each time it asks.
constexpr RemoteConfigSettings kReleaseSettings{.fetchTimeoutMs = 15'000,
                                                .minimumFetchIntervalMs = 3'600'000};
constexpr RemoteConfigSettings kDebugSettings{.fetchTimeoutMs = 0, .minimumFetchIntervalMs = 0};

void ReportFetch(const Task<>& fetch, const FetchInfo& info) {
    if (fetch.IsCancelled()) {
        Log::Error("remoteConfig fetch canceled.");
    } else if (fetch.IsFaulted()) {
        Log::Error("remoteConfig fetch encountered an error.");
    } else {
        Log::Info("Remote data loaded and ready (last fetch time {0}).", info.fetchTime.ToString());
    }
    // The status is reported apart from the task's own outcome. If the task faulted while the
    // status still reads Success, the error above is the only line logged.
    if (info.status == FetchStatus::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.status == FetchStatus::Success) {
        if (fetch.Succeeded()) Log::Info("Fetching firebase remote config data successful.");
    } else if (info.failureReason == FetchFailureReason::Throttled) {
        Log::Error("Fetch throttled until {}", info.throttledUntil.ToString());
    } else {
        Log::Error("Fetch failed for unknown reason");
    }
}

}  // namespace

Task<> RemoteConfigDataManager::SetupRemoteConfig(Fetch fetch) {
    FirebaseConfigDataProvider configDataProvider;
    RemoteConfig& remoteConfig = Online::Client().remoteConfig;
    remoteConfig.SetSettings(kIsDebugBuild ? kDebugSettings : kReleaseSettings);

    const Task<ConfigTexts> defaults = co_await configDataProvider.GetDefaultConfigValues().Settled();
    if (!defaults.Succeeded())
        Log::Error("An error occurred while setting defaults: {}", defaults.ErrorText());
    // Defaults answer for the keys that the server does not serve, so they must be set before
    // AllValues is read below, with or without a fetch.
    remoteConfig.SetDefaults(defaults.Succeeded() ? defaults.Result()
                                                  : FirebaseConfigDataProvider::BuiltInDefaults());

    if (fetch == Fetch::Ask) {
        const Task<> fetched = co_await remoteConfig.FetchAndActivate().Settled();
        ReportFetch(fetched, remoteConfig.Info());
    }

    ConfigTexts values;
    for (const auto& [key, value] : remoteConfig.AllValues()) values[key] = value.text;
    configDataProvider.ApplyConfigData(values);
    Log::Warning("Data fetch completed");
    // Set before the event is raised, so that a handler asking IsFetchComplete gets true. Code
    // that subscribes later has missed the event and must ask instead.
    _isComplete = true;
    OnFetchComplete();
}

}  // namespace Systems
