/*
 * Collects the default configuration and applies fetched values to the features that hold them.
 * GetDefaultConfigValues has to finish before ApplyConfigData, because the defaults it stores are
 * the fallback for unreadable values. Each value is applied on its own, so one failure does not
 * stop the rest.
 */
#include "services/remote_config/firebase_config_data_provider.h"

#include "core/common/game_constants.h"
#include "core/content/load_manager.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

bool TryApply(ConfigKeys key, const std::string& text) {
    try {
        FirebaseConfigDataProvider::ApplyValue(key, text);
        return true;
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(
            fmt::format("The configuration value {} cannot be read: {}", EnumName(key), error.what()));
        return false;
    }
}

}  // namespace

ConfigTexts FirebaseConfigDataProvider::BuiltInDefaults() {
    return {{"VersionCheckAndroid", GameConstants::appVersion()},
            {"adjust_testMode", "false"},
            {"FeedbackPopupConfig", R"({"frequency":10,"threshold": 5})"}};
}

Task<ConfigTexts> FirebaseConfigDataProvider::GetDefaultConfigValues() {
    _defaults = co_await LoadManager::Instance()->GetRemoteConfigAddressables();
    for (const auto& builtIn : BuiltInDefaults()) {
        // insert reports false for a name already present, so a default cannot be defined both in
        // the content and in the code.
        if (!_defaults.insert(builtIn).second) throw Failure("A second default is named " + builtIn.first);
    }
    co_return _defaults;
}

void FirebaseConfigDataProvider::ApplyConfigData(const ConfigTexts& configData) {
    Log::Info("OnRemoteConfigDataFetched initialized!");
    for (const auto& [name, text] : configData) {
        const auto key = ParseEnum<ConfigKeys>(name);
        // Unknown names are skipped. If a served text fails, the default of the same name is tried
        // once; if that fails too, both errors are logged and the loop goes on.
        if (key && !TryApply(*key, text) && _defaults.contains(name)) TryApply(*key, _defaults[name]);
    }
}

}  // namespace Systems
