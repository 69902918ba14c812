// The popups that lie over the settings: how a sign-in ended, a lost connection, and the question before an
// account is deleted.
#pragma once

#include "core/common/singleton.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "services/account/auth_manager.h"

namespace Systems {

class PlayerAccountStatePopup : public Component {
public:
    Ref<Text> labelText;
    Ref<Text> accountStateText;
    Ref<Image> brandImage;
    Sprite accountImage;
    Sprite failImage;
    Ref<Object> tickObject;

    void SetPlayerAccountPopup(PopupAccountType type);
    void Close();  // After a sign-in that brought another record, the game starts anew.

private:
    bool _isSignIn = false;
};

class AccountDeletionPopup : public Component {
public:
    std::function<void()> setAction;

    void Confirm() const;
};

class SettingsPopupsManager : public MonoSingleton<SettingsPopupsManager> {
public:
    Ref<Object> accountsPopups;
    Ref<Object> connectionLostPopup;
    Ref<Systems::PlayerAccountStatePopup> playerAccountStatePopup;
    Ref<AccountDeletionPopup> accountDeletionPopup;

    void PlayerAccountStatePopup(PopupAccountType type) const;
    void GetConnectionLostPopup() const { Show(*connectionLostPopup); }
    bool RequireConnection() const;  // Says so when there is none.
    void InstantiateAccountDeletionPopup(std::function<void()> action) const;
    void ExitAccountPopupView() const;

    void Awake() override;

private:
    void Show(Object& popup) const;
};

}  // namespace Systems
