// The social login. Its provider is a test login: a dialog asks for a name and a password, and the backend
// checks them. The first login under a name registers it.
#pragma once

#include "engine/async/event.h"
#include "platform/auth/auth_user.h"
#include "platform/http/network.h"
#include "platform/storage/kept_json.h"

namespace Platform {

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  // Empty unless the login failed.
};

class SocialLogin : public Owner {
public:
    SocialLogin(Network& network, const std::filesystem::path& folder);

    // False while the dialog covers the game, then true.
    Event<bool> OnGameShownChanged;

    Task<> Initialize();
    bool IsInitialized() const { return _initialized; }
    void ActivateApp() const;

    // Opens the dialog and ends when that does. It never faults.
    Task<SocialLoginResult> LogIn();

    // The last successful login is kept between runs.
    bool IsLoggedIn() const { return !AccessToken().empty(); }
    std::string AccessToken() const;
    Credential GetCredential() const;

    // The dialog's side. Whoever draws it subscribes here; without a subscriber a login fails.
    Event<> OnDialogRequested;

    // Success ends the login. A Failure carries a line for the player, and leaves the dialog open.
    Task<> Submit(std::string name, std::string password);
    void Cancel() const { _dialog.Succeed(SocialLoginResult{.cancelled = true}); }

private:
    Task<SocialLoginResult> RunDialog();

    Network& _network;
    KeptJson _accessToken;
    TaskSource<SocialLoginResult> _dialog;
    Task<SocialLoginResult> _login;
    bool _initialized = false;
};

}  // namespace Platform
