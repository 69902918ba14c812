/*
 * Opens and closes the splash panels and wires their buttons. Closing goes through Deactivate,
 * whose event moves the panel queue on. Opening a link leaves the panel up.
 */
#include "core/splash/splash_screen_panels.h"

#include "core/common/game_constants.h"
#include "core/panels/base_panel.h"
#include "core/splash/splash_checks.h"
#include "engine/base/log.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace Systems {

void SplashScreenPanel::Activate() {
    object.SetActive(true);
    PopupAnimation(object);
    OnPanelOpened();
}

void SplashScreenPanel::Deactivate() {
    // Hiding comes before the event, because the handler may show the next panel straight away.
    object.SetActive(false);
    OnPanelClosed();
}

void ConsentPanel::Registration() {
    termsOfConditionButton->onClick.Subscribe(*this, [this] { Device::OpenUrl(termsOfServiceLink); });
    privacyPolicyButton->onClick.Subscribe(*this, [this] { Device::OpenUrl(privacyPolicyLink); });
    acceptButton->onClick.Subscribe(*this, &ConsentPanel::Accept);
}

void ConsentPanel::Accept() {
    Log::Info("Policy Accepted");
    // CheckConsent looks only for the key's presence, so writing it stops the panel from being
    // requested at the next start.
    Preferences::SetInt(ConsentChecker::kPolicyKey, 1);
    OnConsentAccepted();
    Deactivate();
}

void NewVersionPanel::OnDisable() {
    VersionUpdatePanelOpen = false;
    OnVersionUpdatePanelClosed();
}

void NewVersionPanel::Registration() {
    btnClose->onClick.Subscribe(*this, &NewVersionPanel::Deactivate);
    btnCancel->onClick.Subscribe(*this, &NewVersionPanel::Deactivate);
    btnUpdate->onClick.Subscribe(*this, [] { Device::OpenUrl(GameConstants::PLAY_STORE_STACKMOOR()); });
}

}  // namespace Systems
