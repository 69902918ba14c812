/*
 * Runs the settings popup: it fills in the player's data, starts sign-in, sign-out and deletion,
 * and pays the reward for following the game. Work that needs the server first asks
 * SettingsPopupsManager for a connection, then puts up a waiting panel. That panel is held in a
 * static reference, because it may be taken down by a login event, by the end of a deletion or by
 * the account result popup.
 */
#include "meta/settings/settings_popup_ui_controller.h"

#include "core/common/game_constants.h"
#include "core/navigation/navigation_controller.h"
#include "core/panels/ui_manager.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "economy/flights/coin_animator.h"
#include "economy/flights/ui_coin_spawner.h"
#include "economy/store/iap_manager.h"
#include "engine/base/log.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "meta/menu/menu_interface_updater.h"
#include "meta/settings/account_popups.h"
#include "platform/device/device.h"
#include "services/account/facebook_auth.h"
#include "services/account/login_state_manager.h"
#include "services/account/player_data_sync_manager.h"

namespace Systems {
namespace {

bool IsLinked() {
    return SignInState::GetState() == SignInState::State::Facebook;
}

// The counter is set from the record once the last coin has arrived.
Task<> ShowCoinsArrive(CoinAnimator& coins, int oldVal, int newVal) {
    co_await coins.AnimateCoins(oldVal, newVal);
    UICoinSpawner::isCoinAnimation = false;
    MenuInterfaceUpdater::Instance()->CoinSetup();
}

}  // namespace

void SettingsPopupUIController::Awake() {
    purchaseRestore->SetActive(false);  // This store restores by itself.
    AuthManager::OnFBloginInfoChanged.Subscribe(*this, &SettingsPopupUIController::FacebookLoginButtonSetup);
    // These events carry a bool, which the handler does not take: the panel comes down and the
    // label is renewed whether the attempt worked or not.
    for (Event<bool>* attemptEnded :
         {&PlayerDataSyncManager::OnFBloginInfoChanged, &LoginStateManager::OnFBloginInfoChanged,
          &FacebookAuth::OnFBloginInfoChanged}) {
        attemptEnded->Subscribe(*this, &SettingsPopupUIController::OnAfterLoginStateCompleted);
    }
}

void SettingsPopupUIController::OnEnable() {
    FacebookLoginButtonSetup();
    SettingPlayerInfo();
    SettingMenuStates();
}

void SettingsPopupUIController::FacebookLoginButtonSetup() const {
    facebookLoginText->SetText(IsLinked() ? "Sign Out from Facebook" : "Sign In with Facebook");
}

void SettingsPopupUIController::SettingPlayerInfo() const {
    badge->SetIndex(Player().userInfo.badgeID);
    playerNameText->SetText(UserInfo::GetPlayerName());
    playerIdText->SetText("ID: {0}", UserInfo::GetPlayerID());
    versionText->SetText("Ver." + Player().gameVersion);
}

void SettingsPopupUIController::SettingMenuStates() const {
    facebookLike->SetActive(!Player().isFacebookLiked);
    instagramFollow->SetActive(!Player().isInstagramFollowed);
    // Asks for each button's own state, since both are children of this row and would count as
    // inactive in the hierarchy while it is hidden. With Facebook liked and Instagram not yet
    // followed the row stays with one button; with both done it goes.
    likeAndFollow->SetActive(facebookLike->IsActiveSelf() || instagramFollow->IsActiveSelf());
}

void SettingsPopupUIController::ShowWaiting() const {
    // Only one panel is remembered, so an older one has to go before its reference is overwritten,
    // or it would stay on screen.
    Destroy(LoadingPanelInstance);
    LoadingPanelInstance = UIManager::Instance()->InstantiatePopup(loadingPanel);
}

void SettingsPopupUIController::OnAfterLoginStateCompleted() const {
    Destroy(LoadingPanelInstance);
    FacebookLoginButtonSetup();
}

// Returns while the request is still running. The panel is taken down later, by one of the events
// from Awake or by the account result popup.
void SettingsPopupUIController::FacebookSignInButton() {
    if (!SettingsPopupsManager::Instance()->RequireConnection()) return;
    ShowWaiting();
    if (IsLinked()) {
        AuthManager::Instance()->UnlinkFromProvider(GameConstants::FACEBOOK_PROVIDER);
    } else {
        FacebookAuth::Instance()->Facebook_Login();
    }
}

void SettingsPopupUIController::DeleteAccountButton() {
    const Ref<SettingsPopupsManager> popups = SettingsPopupsManager::Instance();
    if (popups->RequireConnection())
        popups->InstantiateAccountDeletionPopup([this] { DeleteAccountAsync(); });
}

Task<> SettingsPopupUIController::DeleteAccountAsync() {
    ShowWaiting();
    // Copied before the wait, to be compared with the ID afterwards.
    const std::string userID = UserInfo::GetUserID();
    // Settled lets the wait end without throwing, so a failure is logged here and the code below
    // still runs.
    const Task<> deletion = co_await AuthManager::Instance()->DeleteUserAsync().Settled();
    if (deletion.IsFaulted()) {
        Log::Error("Exception during deleting user account. Stack Trace : {}", deletion.ErrorText());
    }
    // Once the user is gone the menu is loaded anew, and the wait ends with it.
    if (UserInfo::GetUserID() != userID) co_return;
    // Reached when the user ID is unchanged, with or without an error; the player then sees the
    // lost-connection popup.
    Destroy(LoadingPanelInstance);
    SettingsPopupsManager::Instance()->GetConnectionLostPopup();
}

void SettingsPopupUIController::OpenLinkWithSocialMedia(SocialMedia type) {
    if (!SettingsPopupsManager::Instance()->RequireConnection()) return;
    const bool isFacebook = type == SocialMedia::Facebook;
    Device::OpenUrl(isFacebook ? GameConstants::FACEBOOK_LIKEUS_LINK() : GameConstants::INSTA_FOLLOW_LINK());
    (isFacebook ? Player().isFacebookLiked : Player().isInstagramFollowed) = true;
    // The flag is set before this call, so the button just used disappears and cannot pay a second
    // time.
    SettingMenuStates();
    OnSocialMediaButtonCoinReward(GameConstants::LIKE_REWARDED_COIN);
    UIManager::ExitPopUp(object);
}

void SettingsPopupUIController::OnSocialMediaButtonCoinReward(int coinAmount) {
    // Read before the save below changes it. With 120 coins and a reward of 50, the counter runs
    // from 120 to 170 and 170 is saved.
    const int old = Player().coin;
    NavigationController::Instance()->SelectPanel(MenuPage::kHome);
    // Set before the flight starts, as ShowCoinsArrive clears it at the end.
    UICoinSpawner::isCoinAnimation = true;
    ShowCoinsArrive(*CoinAnimator::Instance(), old, old + coinAmount);
    DataManager::SaveToPlayerState(PlayerDataType::coin, old + coinAmount);
}

void SettingsPopupUIController::ClickRestore() {
    IAPManager::Instance()->RestorePurchases();
}

void SettingsPopupUIController::OnPlayerIdCopied() {
    constexpr float kStepSeconds = 0.5f;
    constexpr float kShrunk = 0.8f;
    Device::SetClipboard(UserInfo::GetPlayerID());
    // A second tap stops the running sequence, so that two of them do not pull at the same text.
    // The new one again ends at full size and white, wherever the old one was cut off.
    Tweens::Kill(*this);
    // Takes 1.5 seconds: green and shrinking together for the first half second, back to full size
    // in the next, back to white in the last.
    Tweens::Sequence(*this)
        .Append(Tweens::Tint(playerIdText, Color::Hex(0x00FF00), kStepSeconds))
        .Join(Tweens::Scale(playerIdText->object, kShrunk, kStepSeconds))
        .Append(Tweens::Scale(playerIdText->object, 1, kStepSeconds))
        .Append(Tweens::Tint(playerIdText, kWhite, kStepSeconds));
    Log::Info("Player ID copied: {}", UserInfo::GetPlayerID());
}

}  // namespace Systems
