// The settings popup: who the player is, the social account, deleting the account, and the two rewards for
// following the game.
#pragma once

#include "core/common/singleton.h"
#include "core/sound/vibration_manager.h"
#include "engine/text/text.h"
#include "meta/rename/badge_view.h"

namespace Systems {

enum class SocialMedia { Instagram, Facebook };

class ToggleVibration : public Component {
public:
    void Toggle() const { VibrationManager::ToggleVibration(); }
};

class SettingsPopupUIController : public MonoSingleton<SettingsPopupUIController> {
public:
    static inline Ref<Object> LoadingPanelInstance;

    Template loadingPanel;
    Ref<Object> likeAndFollow;
    Ref<Object> facebookLike;
    Ref<Object> instagramFollow;
    Ref<BadgeView> badge;
    Ref<Text> playerNameText;
    Ref<Text> playerIdText;
    Ref<Text> versionText;
    Ref<Text> facebookLoginText;
    Ref<Object> purchaseRestore;

    void FacebookSignInButton();
    void DeleteAccountButton();  // Asks first.
    Task<> DeleteAccountAsync();
    void OpenLinkWithSocialMedia(SocialMedia type);
    static void ClickRestore();
    void OnPlayerIdCopied();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override { SettingPlayerInfo(); }  // A rename lands while the popup is open.

private:
    void ShowWaiting() const;
    void OnAfterLoginStateCompleted() const;
    void FacebookLoginButtonSetup() const;
    void SettingPlayerInfo() const;
    void SettingMenuStates() const;
    static void OnSocialMediaButtonCoinReward(int coinAmount);
};

}  // namespace Systems
