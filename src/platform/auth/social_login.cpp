/*
 * Runs a login as a conversation between the game and whoever draws the dialog. LogIn starts
 * RunDialog, which hides the game, asks for the dialog and waits on _dialog; Submit or Cancel
 * completes that and so ends the login. The access token is stored on success and feeds
 * GetCredential.
 */
#include "platform/auth/social_login.h"

#include "platform/analytics/journal.h"
#include "platform/device/settings.h"

namespace Platform {
namespace {

const char* Explain(const HttpResponse& refusal) {
    if (refusal.status == 0) return "No connection. Try again.";
    if (refusal.body.find("INVALID_PASSWORD") != std::string::npos) return "Wrong password for this name.";
    if (refusal.body.find("MISSING") != std::string::npos) return "Enter a name and a password.";
    return "The login failed. Try again.";
}

}  // namespace

SocialLogin::SocialLogin(Network& network, const std::filesystem::path& folder)
    : _network(network), _accessToken(folder, "social_login", FromJson<std::string>) {}

Task<> SocialLogin::Initialize() {
    co_await NextFrame();
    _initialized = true;
}

void SocialLogin::ActivateApp() const {
    Journal::Record({"social_login", "activate_app"});
}

Task<SocialLoginResult> SocialLogin::LogIn() {
    // Overlapping calls share one dialog and one result.
    if (!_login.IsRunning()) _login = RunDialog();
    return _login;
}

std::string SocialLogin::AccessToken() const {
    return FromJson<std::string>(_accessToken.Get());
}

Credential SocialLogin::GetCredential() const {
    return {Settings::Text("signIn.facebookProvider"), AccessToken()};
}

Task<> SocialLogin::Submit(std::string name, std::string password) {
    // Keeps hold of the dialog this was sent from, so a late answer cannot complete one opened
    // since.
    const auto dialog = _dialog;
    const Json request = Json::Object({{"name", Trim(name)}, {"password", password}});
    const HttpResponse response = co_await _network.Send({"POST", "/social/login", request.Dump()});
    const Json token = Json::TryParse(response.body).value_or(Json())["access_token"];
    // The token decides, not the status. Throwing leaves _dialog pending, so the player can try
    // again.
    if (!token.IsString()) throw Failure(Explain(response));
    if (!dialog.GetTask().IsRunning()) co_return;  // Cancelled meanwhile.
    // Stored before the login ends, so whoever awaited LogIn finds it.
    _accessToken.Set(token);
    dialog.Succeed(SocialLoginResult{});
}

Task<SocialLoginResult> SocialLogin::RunDialog() {
    co_await NextFrame();
    if (!OnDialogRequested.HasSubscribers()) co_return {.error = "The login dialog cannot be shown."};
    _dialog = {};
    OnGameShownChanged(false);
    OnDialogRequested();
    const SocialLoginResult result = co_await _dialog.GetTask();
    OnGameShownChanged(true);
    co_return result;
}

}  // namespace Platform
