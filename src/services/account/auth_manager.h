// The player's backend user: an anonymous one from the first connection on, which the player may link to a
// social account, unlink again or delete. The identity in the player record follows it.
#pragma once

#include <optional>

#include "core/common/singleton.h"
#include "platform/auth/auth_user.h"

namespace Platform {
class Auth;
}

namespace Systems {

enum class PopupAccountType {
    FacebookSignInSuccess,
    FacebookSignInFail,
    FacebookSignOutSuccess,
    FacebookSignOutFail,
    AppleSignInSuccess,
    AppleSignInFail,
    AppleSignOutSuccess,
    AppleSignOutFail,
    GoogleSignInSuccess,
    GoogleSignInFail,
    GoogleSignOutSuccess,
    GoogleSignOutFail,
};

// Who set a sign-in going. Only one that the player started has someone waiting for its outcome.
enum class SignInCause { AppStart, Player };

class AuthManager : public MonoSingleton<AuthManager> {
public:
    static inline Ref<Auth> auth;  // Null until the backend is up.
    static inline std::optional<AuthUser> User;

    static inline Event<> OnAuthStateChanged;
    static inline Event<bool> OnFBloginInfoChanged;
    // An outcome to show to the player. The settings popups listen, where there are any.
    static inline Event<PopupAccountType> OnAccountStatePopup;

    void InitFirebaseAuth();
    void SignInOperations();
    Task<> UpdateUserProfileAsync(std::string newDisplayName);
    static void SetUserIDForAnalytics(const std::string& userID);

    Task<> LinkWithCredentialAsync(Credential credential);
    // Uploads the record, for whichever device signs in to that account next.
    Task<> UnlinkFromProvider(std::string providerIdString);
    // Unlinks without a word or an upload, after a sign-in that could not be finished.
    Task<> RolloutSignInState(std::string providerIdString);
    void SignOut();
    Task<> DeleteUserAsync();

private:
    void Awake() override;

    void OnConnectionChanged(bool connected);
    void OnStateChanged();
    Task<> AnonymousSignIn();
    void SetUserInfoDetails(const AuthUser& user, SignInCause cause);
    void TakeOverProvider(const AuthUser& user, const ProviderEntry& entry, SignInCause cause);
    void CheckPlayerName(const AuthUser& user);
    void CheckPlayerID();

    Task<bool> SignInWithCredentialAsync(Credential credential);
    Task<bool> Unlink(std::string providerIdString);
    Task<bool> ReauthenticateAndDelete();
    void AfterSuccessfullDeleteOperations();

    bool _isLeaving = false;  // A sign-out or a deletion is under way.
    Ref<Auth> otherAuth;      // Signs in as the user who holds a social account, to free that account.
};

}  // namespace Systems
