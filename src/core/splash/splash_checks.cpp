/*
 * Runs the start-up checks for consent, app version and memory. The first two end in Report, which
 * passes their result to the panel manager. The memory check instead stores its result in a static
 * flag and in the player's state.
 */
#include "core/splash/splash_checks.h"

#include "core/common/game_constants.h"
#include "core/record/player_data_state.h"
#include "core/splash/splash_screen_panel_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace Systems {
namespace {

void Report(SplashScreenPanelType type, bool isWanted) {
    const auto panels = SplashScreenPanelManager::Instance();
    if (!panels) return;
    // The request must come before the count, because the last check to report builds the queue at
    // once.
    if (isWanted) panels->RequestPanel(type);
    panels->OnPanelChecked();
}

}  // namespace

void ConsentChecker::CheckConsent() {
    Report(SplashScreenPanelType::Consent, !Preferences::HasKey(kPolicyKey));
}

void AppVersionChecker::CheckLatestAppVersion(std::string_view latestVersionFromConfig) {
    latestVersion = ParseVersion(latestVersionFromConfig);
    currentVersion = ParseVersion(GameConstants::appVersion());
    // Vectors compare number by number, so "1.9" is behind "1.10", as 9 < 10.
    const bool isBehind = currentVersion < latestVersion;
    Log::Info("{}", isBehind ? "A newer version of the app is available." : "The app is up to date.");
    Report(SplashScreenPanelType::VersionUpdate, isBehind);
}

AppVersionChecker::Version AppVersionChecker::ParseVersion(std::string_view text) {
    Version version;
    for (const std::string& part : Split(text, '.')) {
        const auto number = ParseInteger(part);
        // One bad part voids the whole text: "1.x" becomes the empty version, which is below every
        // non-empty one.
        if (!number || *number < 0) return {};
        version.push_back(*number);
    }
    while (!version.empty() && version.back() == 0) version.pop_back();
    return version;
}

void DeviceInfo::Awake() {
    const int megabytes = Device::MemoryMegabytes();
    // With no usable reading, both flags keep their earlier values.
    if (megabytes <= 0) return Log::Error("Couldn't get the totalPhysicalMemory!");
    IsLowRAMDevice = megabytes <= lowRAMThreshold;
    Log::Info("IsLowRAMDevice :{}", IsLowRAMDevice ? "True" : "False");
    Player().isLowRamDevice = IsLowRAMDevice;
}

}  // namespace Systems
