/*
 * Shows, fills and closes the popups about the account. The outcome of a sign-in or sign-out
 * arrives through AuthManager::OnAccountStatePopup, is looked up in a table and written into the
 * result popup, which replaces the waiting panel. The deletion popup holds a callback until the
 * player confirms. Popups are hidden and not destroyed, so their texts, images and callback last
 * until the next showing overwrites them.
 */
#include "meta/settings/account_popups.h"

#include "core/connection/connection_state_manager.h"
#include "engine/base/log.h"
#include "meta/animation/animations_ui.h"
#include "meta/settings/settings_popup_ui_controller.h"
#include "services/account/login_state_manager.h"

namespace Systems {

namespace {

enum Outcome { kSignedIn, kSignedOut, kFailed };

using enum PopupAccountType;

// A type without an entry here is only logged, and the popup keeps the texts it had.
const std::map<PopupAccountType, std::pair<Outcome, const char*>> kResults{
    {FacebookSignInSuccess, {kSignedIn, "SIGNED IN WITH FACEBOOK"}},
    {FacebookSignInFail, {kFailed, "FACEBOOK SIGN IN FAILED"}},
    {FacebookSignOutSuccess, {kSignedOut, "SIGNED OUT FROM FACEBOOK"}},
    {FacebookSignOutFail, {kFailed, "SIGNED OUT FAILED"}},
    {AppleSignInSuccess, {kSignedIn, "SIGNED IN WITH APPLE"}},
    {AppleSignInFail, {kFailed, "APPLE SIGN IN FAILED"}},
    {AppleSignOutSuccess, {kSignedOut, "SIGNED OUT FROM APPLE"}},
    {AppleSignOutFail, {kFailed, "SIGNED OUT FAILED"}},
    {GoogleSignInSuccess, {kSignedIn, "SIGNED IN WITH GOOGLE"}},
    {GoogleSignInFail, {kFailed, "GOOGLE SIGN IN FAILED"}},
    {GoogleSignOutSuccess, {kSignedOut, "SIGNED OUT FROM GOOGLE"}},
    {GoogleSignOutFail, {kFailed, "SIGNED OUT FAILED"}},
};

}  // namespace

void PlayerAccountStatePopup::SetPlayerAccountPopup(PopupAccountType type) {
    if (!kResults.contains(type)) {
        const int number = static_cast<int>(type);
        return Log::Warning("Current {0} is wrong or check {1} in PlayerAccountStatePopup script", number,
                            number);
    }
    const auto [outcome, message] = kResults.at(type);
    labelText->SetText(outcome == kFailed ? "FAIL" : "SUCCESS");
    accountStateText->SetText(message);
    brandImage->sprite = outcome == kFailed ? failImage : accountImage;
    // The tick is kept for sign-ins: FacebookSignOutSuccess reads SUCCESS and has the account
    // image, but no tick.
    tickObject->SetActive(outcome == kSignedIn);
    _isSignIn = type == PopupAccountType::FacebookSignInSuccess;
}

void PlayerAccountStatePopup::Close() {
    object.SetActive(false);
    // The flag is cleared as it is read, so a second Close does not restart the game again.
    if (std::exchange(_isSignIn, false)) LoginStateManager::RestartApplicationAfterLogin();
}

void AccountDeletionPopup::Confirm() const {
    // Hidden first, because the action passed in by the settings brings up the waiting panel. The
    // test is needed since calling an empty std::function throws.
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
    // Only the children are hidden; the container stays active so that a popup shown later is
    // visible.
    for (Object* popup : accountsPopups->Children()) popup->SetActive(false);
}

void SettingsPopupsManager::Show(Object& popup) const {
    popup.SetActive(true);
    AnimationsUI::PopupAnimation(popup);
}

}  // namespace Systems
