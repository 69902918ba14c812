#include "meta/settings/account_popups.h"

#include "core/connection/connection_state_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "meta/animation/animations_ui.h"
#include "meta/settings/settings_popup_ui_controller.h"
#include "services/account/login_state_manager.h"

namespace Systems {

void PlayerAccountStatePopup::SetPlayerAccountPopup(PopupAccountType type) {
    // Each provider has these four types, in this order.
    enum Outcome { kSignedIn, kSignInFailed, kSignedOut, kSignOutFailed, kOutcomes };
    constexpr std::array kProviders{"FACEBOOK", "APPLE", "GOOGLE"};
    const int number = static_cast<int>(type);
    if (EnumName(type).empty()) {
        return Log::Warning("Current {0} is wrong or check {1} in PlayerAccountStatePopup script", number,
                            number);
    }
    const char* provider = kProviders[number / kOutcomes];
    const int outcome = number % kOutcomes;
    switch (outcome) {
        case kSignedIn: accountStateText->SetText("SIGNED IN WITH {}", provider); break;
        case kSignInFailed: accountStateText->SetText("{} SIGN IN FAILED", provider); break;
        case kSignedOut: accountStateText->SetText("SIGNED OUT FROM {}", provider); break;
        default: accountStateText->SetText("SIGNED OUT FAILED");
    }
    const bool isSuccess = outcome == kSignedIn || outcome == kSignedOut;
    labelText->SetText(isSuccess ? "SUCCESS" : "FAIL");
    brandImage->sprite = isSuccess ? accountImage : failImage;
    tickObject->SetActive(outcome == kSignedIn);
    _isSignIn = type == PopupAccountType::FacebookSignInSuccess;
}

void PlayerAccountStatePopup::Close() {
    object.SetActive(false);
    if (std::exchange(_isSignIn, false)) LoginStateManager::RestartApplicationAfterLogin();
}

void AccountDeletionPopup::Confirm() const {
    object.SetActive(false);
    if (setAction) setAction();
}

void SettingsPopupsManager::Awake() {
    AuthManager::OnAccountStatePopup.Subscribe(*this, &SettingsPopupsManager::PlayerAccountStatePopup);
}

void SettingsPopupsManager::PlayerAccountStatePopup(PopupAccountType type) const {
    Show(playerAccountStatePopup->object);
    playerAccountStatePopup->SetPlayerAccountPopup(type);
    Destroy(SettingsPopupUIController::LoadingPanelInstance);
}

bool SettingsPopupsManager::RequireConnection() const {
    if (!ConnectionStateManager::IsOnline()) GetConnectionLostPopup();
    return ConnectionStateManager::IsOnline();
}

void SettingsPopupsManager::InstantiateAccountDeletionPopup(std::function<void()> action) const {
    accountDeletionPopup->setAction = std::move(action);
    Show(accountDeletionPopup->object);
}

void SettingsPopupsManager::ExitAccountPopupView() const {
    for (Object* popup : accountsPopups->Children()) popup->SetActive(false);
}

void SettingsPopupsManager::Show(Object& popup) const {
    popup.SetActive(true);
    AnimationsUI::PopupAnimation(popup);
}

}  // namespace Systems
