// The side of AuthManager that the settings screen uses: linking, unlinking and deleting.
#include "core/common/game_constants.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "platform/online/online.h"
#include "services/account/auth_manager.h"
#include "services/account/auth_token.h"
#include "services/account/auth_utils.h"
#include "services/account/player_data_sync_manager.h"
#include "services/analytics/analytics_manager.h"
#include "social/boards/leaderboard_manager.h"

namespace Systems {
namespace {

using enum PopupAccountType;
using GameConstants::FACEBOOK_PROVIDER;

bool FailedWith(const AnyTask& task, AuthErrorCode code) {
    const auto error = ErrorAs<AuthError>(task.Error());
    return error && error->code == code;
}

void ReportLinkFailure(const Task<AuthUser>& link, const Credential& credential) {
    if (link.IsCancelled()) {
        Log::Info("LinkWithCredentialAsync was canceled.");
        AnalyticsManager::LogError(
            fmt::format("LinkWithCredentialAsync was canceled. Provider ID: {}User ID:{}",
                        credential.providerId, UserInfo::GetUserID()));
    } else if (const auto error = ErrorAs<AuthError>(link.Error())) {
        AnalyticsManager::LogError(fmt::format(
            "LinkWithCredentialAsync encountered an error.User ID: Error Code:{}", EnumName(error->code)));
    }
}

void ReportDeleteFailure(const Task<>& deletion, const std::string& userID) {
    if (deletion.IsCancelled()) return Log::Error("DeleteAsync was canceled.");
    const auto error = ErrorAs<AuthError>(deletion.Error());
    AnalyticsManager::LogError(
        fmt::format("DeleteAsync encountered an error.User ID:{}{} Stack Trace:{}", userID,
                    error ? fmt::format("Error Code:{}", EnumName(error->code)) : "", deletion.ErrorText()));
}

void ShowSignInFailed() {
    AuthManager::OnAccountStatePopup(FacebookSignInFail);
    AuthManager::OnFBloginInfoChanged(false);
}

void BecomeSignedOut() {
    SignInState::SetState(SignInState::State::SignedOut);
    AuthManager::OnFBloginInfoChanged(false);
}

bool IsSignedIn() {
    if (AuthUtils::CheckValidAuth()) return true;
    Log::Info("CurrentUser is not signin!");
    return false;
}

}  // namespace

Task<> AuthManager::LinkWithCredentialAsync(Credential credential) {
    if (!AuthUtils::CheckValidAuth()) co_return OnAccountStatePopup(FacebookSignInFail);
    Task<AuthUser> link = co_await auth->Link(credential).Settled();
    if (FailedWith(link, AuthErrorCode::CredentialAlreadyInUse)) {
        Log::Info("CredentialAlreadyInUse .. Try to continue with SignInWithCredentialAsync");
        if (!co_await SignInWithCredentialAsync(credential)) co_return ShowSignInFailed();
        Log::Info("Try to link again...");
        link = co_await auth->Link(credential).Settled();
    }
    if (!link.Succeeded()) {
        ReportLinkFailure(link, credential);
        co_return ShowSignInFailed();
    }
    Log::Info("Credential linking success. User ID: {0}", link.Result().userId);
    co_await NextFrame();
    SetUserInfoDetails(link.Result(), SignInCause::Player);
}

// Frees the social account by deleting the user who holds it. That user's progress is in the server copy.
Task<bool> AuthManager::SignInWithCredentialAsync(Credential credential) {
    if (!otherAuth) co_return false;
    const Task<AuthUser> signIn = co_await otherAuth->SignIn(credential).Settled();
    if (!signIn.Succeeded()) {
        AnalyticsManager::LogError(signIn.IsCancelled() ? "SignInWithCredentialAsync was canceled."
                                                        : "SignInWithCredentialAsync encountered an error: " +
                                                              signIn.ErrorText());
        co_return false;
    }
    Log::Info("Current: {}", auth->UserId());
    Log::Info("New: {}", otherAuth->UserId());
    Log::Info("Try to delete other auth current user...");
    co_return AuthUtils::LogTaskCompletion(co_await otherAuth->DeleteUser().Settled(), "DeleteAsync");
}

Task<bool> AuthManager::Unlink(std::string providerIdString) {
    if (!IsSignedIn()) co_return false;
    const Task<AuthUser> unlink = co_await auth->Unlink(providerIdString).Settled();
    if (unlink.Succeeded()) {
        Log::Info("Credentials successfully unlinked from user: {0} ({1})", unlink.Result().displayName,
                  unlink.Result().userId);
    } else if (unlink.IsCancelled()) {
        Log::Info("UnlinkAsync was canceled.");
    } else if (ErrorAs<AuthError>(unlink.Error())) {
        Log::Info("UnlinkAsync encountered an error: {}", unlink.ErrorText());
    } else {
        AnalyticsManager::LogError(
            fmt::format("There is an error during UnlinkFromProvider. Provider ID: {}Stack Trace:{}",
                        UserInfo::GetProviderUserId(), unlink.ErrorText()));
    }
    co_return unlink.Succeeded();
}

// The copy is written first, since once unlinked the account has no right to it. Should the unlink fail, the
// copy that was there before is put back: a player who is still linked leaves no copy of this moment for
// another device to adopt.
Task<> AuthManager::UnlinkFromProvider(std::string providerIdString) {
    if (providerIdString != FACEBOOK_PROVIDER) {
        if (!co_await Unlink(providerIdString)) OnAccountStatePopup(FacebookSignOutFail);
        co_return;
    }
    if (!IsSignedIn()) co_return OnAccountStatePopup(FacebookSignOutFail);
    const std::string key = AuthUtils::GenerateProviderIDString(providerIdString);
    const std::optional<Json> earlier = co_await PlayerDataSyncManager::ReadCopy(key);
    if (!earlier || !co_await PlayerDataSyncManager::SaveDataToServer(key, Player()))
        co_return OnAccountStatePopup(FacebookSignOutFail);
    if (!co_await Unlink(providerIdString)) {
        co_await PlayerDataSyncManager::PutBack(key, *earlier);
        co_return OnAccountStatePopup(FacebookSignOutFail);
    }
    OnAccountStatePopup(FacebookSignOutSuccess);
    BecomeSignedOut();
}

Task<> AuthManager::RolloutSignInState(std::string providerIdString) {
    if (!co_await Unlink(providerIdString) || providerIdString != FACEBOOK_PROVIDER) co_return;
    AuthUtils::SetSignUpMethod(GameConstants::ANONYMOUS);
    BecomeSignedOut();
}

void AuthManager::SignOut() {
    if (!auth) return;
    _isLeaving = true;
    auth->SignOut();
    _isLeaving = false;
    BecomeSignedOut();
}

Task<> AuthManager::DeleteUserAsync() {
    if (!AuthUtils::CheckValidAuth()) co_return Log::Info("Sign-in before deleting user.");
    const std::string userID = UserInfo::GetUserID();
    Log::Info("Attempting to delete user {}...", userID);
    // A deleted account's token has no rights left, so its records go first.
    co_await LeaderboardManager::DeleteUserDataFromLeaderboard(userID);
    // Only a player who has linked a social account has a server copy, kept under that account's id.
    if (!UserInfo::GetProviderUserId().empty()) {
        co_await PlayerDataSyncManager::DeletePlayerDatafromServer(
            AuthUtils::GenerateProviderIDString(FACEBOOK_PROVIDER));
    }
    _isLeaving = true;
    const Task<> deletion = co_await auth->DeleteUser().Settled();
    bool isDeleted = deletion.Succeeded();
    if (FailedWith(deletion, AuthErrorCode::RequiresRecentLogin)) {
        Log::Info("AuthError.RequiresRecentLogin. Try to reauthenticate the user..");
        isDeleted = co_await ReauthenticateAndDelete();
    } else if (!isDeleted) {
        ReportDeleteFailure(deletion, userID);
    }
    _isLeaving = false;
    if (isDeleted) AfterSuccessfullDeleteOperations();
}

Task<bool> AuthManager::ReauthenticateAndDelete() {
    co_await AuthToken::GetUserTokenAsync();
    const Task<> proof =
        co_await auth->Reauthenticate(Online::Client().socialLogin.GetCredential()).Settled();
    if (proof.IsFaulted()) {
        Log::Error("ReauthenticateAsync encountered an error: {}", proof.ErrorText());
    } else {
        Log::Info("{}", proof.Succeeded() ? "User reauthenticated successfully."
                                          : "ReauthenticateAsync was canceled.");
    }
    co_return (co_await auth->DeleteUser().Settled()).Succeeded();
}

void AuthManager::AfterSuccessfullDeleteOperations() {
    BecomeSignedOut();
    Log::Info("User deleted successfully.");
    if (const auto ui = UIManager::Instance()) ui->RestartApplicationAfterDataDeletion();
}

}  // namespace Systems
