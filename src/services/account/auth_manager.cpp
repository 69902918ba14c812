// Signing in, and the identity that follows from it. Linking and deleting are in account_link.cpp.
#include "services/account/auth_manager.h"

#include "core/common/game_constants.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "platform/analytics/analytics.h"
#include "platform/online/online.h"
#include "services/account/auth_token.h"
#include "services/account/auth_utils.h"
#include "services/account/player_data_sync_manager.h"
#include "services/setup/firebase_manager.h"

namespace Systems {

void AuthManager::Awake() {
    FirebaseManager::OnConnectionChanged.Subscribe(*this, &AuthManager::OnConnectionChanged);
}

void AuthManager::InitFirebaseAuth() {
    auth = Online::Client().auth;
    auth->OnStateChanged.Subscribe(*this, &AuthManager::OnStateChanged);
    auth->OnTokenChanged.Subscribe(*this, AuthToken::IdTokenChanged);

    const AppOptions options = AppOptions::FromSettings();
    if (options.apiKey.empty() || options.appId.empty() || options.projectId.empty()) {
        Log::Info("ERROR: Failed to initialize secondary authentication object.");
    } else {
        otherAuth = Online::Client().secondaryAuth;
    }
    SignInOperations();
}

void AuthManager::SignInOperations() {
    if (!auth) return Log::Info("INIT FirebaseManagerAUTH + fbAuth = null");
    if (!auth->CurrentUser()) {
        AnonymousSignIn();
        return;
    }
    SetUserInfoDetails(AuthUser(*auth->CurrentUser()), SignInCause::AppStart);
    OnAuthStateChanged();
}

Task<> AuthManager::AnonymousSignIn() {
    const Task<AuthUser> signIn = co_await auth->SignInAnonymously().Settled();
    if (signIn.IsCancelled()) co_return Log::Info("SignInAnonymouslyAsync was canceled.");
    if (signIn.IsFaulted())
        co_return Log::Info("SignInAnonymouslyAsync encountered an error: {}", signIn.ErrorText());
    Log::Info("SignInAnonymouslyAsync completed successfully.");
    SetUserInfoDetails(signIn.Result(), SignInCause::AppStart);
    AuthUtils::DisplayDetailedUserInfo(signIn.Result(), 1);
    OnAuthStateChanged();
}

void AuthManager::OnConnectionChanged(bool connected) {
    if (!auth) return;
    if (!auth->CurrentUser()) {
        Log::Info("Not signed in yet, calling AnonymousSignIn...");
        AnonymousSignIn();
    } else if (connected && UserInfo::GetCountryCode().empty()) {
        Log::Info("Reload User Data");
        AuthToken::GetUserToken();
    }
}

void AuthManager::OnStateChanged() {
    const std::string lastID = User ? User->userId : "";
    if (auth->UserId() == lastID) return;
    User = auth->CurrentUser();
    if (User) {
        Log::Info("Signed in {}", User->userId);
    } else {
        Log::Info("Signed out {}", lastID);
        // Another device took the social account over, which deletes this user. Play goes on as a new one.
        if (!_isLeaving) AnonymousSignIn();
    }
}

void AuthManager::SetUserInfoDetails(const AuthUser& user, SignInCause cause) {
    User = user;
    AuthToken::GetUserToken();
    if (user.IsAnonymous()) {
        AuthUtils::SetSignUpMethod(GameConstants::ANONYMOUS);
        SignInState::SetState(SignInState::State::Anonymous);
        CheckPlayerName(user);
    }
    for (const ProviderEntry& entry : user.providers) TakeOverProvider(user, entry, cause);
    CheckPlayerID();
    SetUserIDForAnalytics(UserInfo::GetUserID());
    Log::Info("User signed in successfully: {0}", UserInfo::GetPlayerID());
}

void AuthManager::TakeOverProvider(const AuthUser& user, const ProviderEntry& entry, SignInCause cause) {
    UserInfo::SetProviderUserId(entry.userId);
    if (entry.displayName.empty()) {
        CheckPlayerName(user);
    } else {
        UpdateUserProfileAsync(entry.displayName);
        UserInfo::SetPlayerName(entry.displayName);
        UserInfo::SetPhotoUrl(user.photoUrl);
        PlayerDataSyncManager::LoginDataSyncOperations(AuthUtils::GenerateProviderIDString(entry.providerId),
                                                       cause);
    }
    if (entry.providerId != GameConstants::FACEBOOK_PROVIDER) return;
    SignInState::SetState(SignInState::State::Facebook);
    AuthUtils::SetSignUpMethod(GameConstants::FACEBOOK_PROVIDER);
    if (entry.displayName.empty() && cause == SignInCause::Player) PlayerDataSyncManager::ConfirmSignIn();
}

// A name that the player chose is the record's, and the profile follows it: a rename that the profile had not
// heard of before the game ended must not come undone at the next start.
void AuthManager::CheckPlayerName(const AuthUser& user) {
    const bool isChosen = Player().userInfo.playerNameChangeCount > 0 && !UserInfo::GetPlayerName().empty();
    if (isChosen && user.displayName != UserInfo::GetPlayerName()) {
        UpdateUserProfileAsync(UserInfo::GetPlayerName());
        return;
    }
    std::string name = user.displayName.empty() ? UserInfo::GetPlayerName() : user.displayName;
    if (name.empty()) {
        name = AuthUtils::GenerateCustomPlayerName();
        UpdateUserProfileAsync(name);
    }
    UserInfo::SetPlayerName(name);
}

void AuthManager::CheckPlayerID() {
    if (AuthUtils::CheckValidUser())
        return Log::Info("user has already a player ID :{}", UserInfo::GetPlayerID());
    UserInfo::SetPlayerID(AuthUtils::GeneratePlayerID());
    Log::Info("Generating new player ID for the user: {}", UserInfo::GetPlayerID());
}

Task<> AuthManager::UpdateUserProfileAsync(std::string newDisplayName) {
    if (!AuthUtils::CheckValidAuth()) co_return Log::Info("Not signed in, unable to update user profile");
    const std::string current = auth->CurrentUser()->displayName;
    if (!current.empty() && current == newDisplayName)
        co_return Log::Info("Profile name and current User Name is equal.");
    Log::Info("Updating user profile");
    try {
        co_await auth->UpdateProfile(newDisplayName.empty() ? current : newDisplayName);
        Log::Info("User display name is updated.");
    } catch (const Failure& error) {
        Log::Info("UpdateUserProfileAsync exception. Stack trace:{}", error.what());
    }
}

void AuthManager::SetUserIDForAnalytics(const std::string& userID) {
    Analytics::SetUserId(userID);
    GameAnalytics::SetCustomId(userID);
}

}  // namespace Systems
