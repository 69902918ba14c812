#include "services/account/facebook_auth.h"

#include "engine/base/log.h"
#include "platform/online/online.h"
#include "services/account/auth_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

void Fail(const std::string& report) {
    AnalyticsManager::LogError(report);
    AuthManager::OnAccountStatePopup(PopupAccountType::FacebookSignInFail);
    FacebookAuth::OnFBloginInfoChanged(false);
}

}  // namespace

Task<> FacebookAuth::SetUpClient() {
    SocialLogin& client = Online::Client().socialLogin;
    client.OnGameShownChanged.Subscribe(*this, &FacebookAuth::OnHideGameView);
    if (!client.IsInitialized()) co_await client.Initialize();
    if (client.IsInitialized()) {
        client.ActivateApp();
    } else {
        Log::Info("Failed to initialize");
    }
}

void FacebookAuth::OnHideGameView(bool isGameShown) {
    Time::scale = isGameShown ? 1 : 0;
}

Task<> FacebookAuth::Facebook_Login() {
    SocialLogin& client = Online::Client().socialLogin;
    try {
        const SocialLoginResult result = co_await client.LogIn();
        if (result.cancelled || !result.error.empty())
            co_return Fail("fb login AuthCallBack is failed. " + result.error);
        Log::Info("Facebook Sign in with Credential is successful.Try to link with this credentials...");
        co_await AuthManager::Instance()->LinkWithCredentialAsync(client.GetCredential());
    } catch (const std::exception& error) {
        Fail(fmt::format("Login with Facebook is faulted.Stack Trace: {}", error.what()));
    }
}

}  // namespace Systems
