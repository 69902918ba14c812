/*
 * Signs users in with an accounts service over HTTP and keeps the user and the refresh token
 * between runs. A sign-in or link request goes out through Call or CallAsUser, and StartSession
 * turns its answer into the current user and token. Token and RequestToken hand out the
 * short-lived token and share one running Refresh between overlapping callers. Changes of user
 * pass through SetUser, which saves them and tells subscribers when the id differs.
 */
#include "platform/auth/auth.h"

#include "platform/device/clock.h"
#include "platform/device/settings.h"

namespace Platform {
namespace {

constexpr TimeSpan kRefreshMargin = TimeSpan::FromMinutes(5);

// Looked for anywhere in the body, from the top; the first match decides.
constexpr std::pair<std::string_view, AuthErrorCode> kRefusals[] = {
    {"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", AuthErrorCode::RequiresRecentLogin},
    {"FEDERATED_USER_ID_ALREADY_LINKED", AuthErrorCode::CredentialAlreadyInUse},
    {"PROVIDER_ALREADY_LINKED", AuthErrorCode::ProviderAlreadyLinked},
    {"INVALID_IDP_RESPONSE", AuthErrorCode::InvalidCredential},
    {"INVALID_ID_TOKEN", AuthErrorCode::InvalidUserToken},
    {"INVALID_REFRESH_TOKEN", AuthErrorCode::InvalidUserToken},
    {"USER_NOT_FOUND", AuthErrorCode::UserNotFound},
    {"USER_MISMATCH", AuthErrorCode::UserMismatch},
};

AuthError ErrorOf(const HttpResponse& response) {
    if (response.status == 0) return {AuthErrorCode::NetworkRequestFailed, response.body};
    for (const auto& [reason, code] : kRefusals) {
        if (response.body.find(reason) != std::string::npos) return {code, std::string(reason)};
    }
    return {AuthErrorCode::Failure, response.ErrorText()};
}

// A successful status is not enough: a body that does not parse as JSON throws as well.
Json Accepted(const HttpResponse& response) {
    const auto answer = response.Succeeded() ? Json::TryParse(response.body) : std::nullopt;
    if (!answer) throw ErrorOf(response);
    return *answer;
}

AuthError NoUser() {
    return {AuthErrorCode::NoSignedInUser, "No user is signed in"};
}

std::string Text(const Json& value) {
    return value.IsString() ? value.AsString() : "";
}

AuthUser ReadUser(const Json& record) {
    AuthUser user{.userId = Text(record["localId"]),
                  .displayName = Text(record["displayName"]),
                  .photoUrl = Text(record["photoUrl"]),
                  .createdAt = FromJson<int64_t>(record["createdAt"]),
                  .lastSignInAt = FromJson<int64_t>(record["lastLoginAt"])};
    if (user.userId.empty()) throw AuthError(AuthErrorCode::Failure, "The answer names no user");
    for (const Json& entry : record["providerUserInfo"].AsArray()) {
        user.providers.push_back({Text(entry["providerId"]), Text(entry["rawId"]), Text(entry["displayName"]),
                                  Text(entry["photoUrl"])});
    }
    return user;
}

Json IdpRequest(const Credential& credential) {
    const Form form = {{"access_token", credential.accessToken}, {"providerId", credential.providerId}};
    return Json::Object(
        {{"postBody", EncodeForm(form)}, {"requestUri", "http://localhost"}, {"returnSecureToken", true}});
}

std::string WithApiKey(const std::string& url) {
    return url + "?" + EncodeForm({{"key", Settings::Text("backend.apiKey")}});
}

}  // namespace

// The lambda makes the same reads as the initializers below and drops the results, so it must
// change along with them. _kept is declared before _user and _refreshToken and is therefore ready
// when they read it. The short-lived token is not kept, so a restored user's first request
// refreshes.
Auth::Auth(Network& network, const std::filesystem::path& folder)
    : _network(network),
      _kept(folder, "user",
            [](const Json& kept) {
                kept.AsObject();
                FromJson<std::optional<AuthUser>>(kept["user"]);
                Text(kept["refreshToken"]);
            }),
      _user(FromJson<std::optional<AuthUser>>(_kept.Get()["user"])),
      _refreshToken(Text(_kept.Get()["refreshToken"])) {}

Task<AuthUser> Auth::SignInAnonymously() {
    // A copy, so a sign-out during the wait cannot take the user away.
    if (const auto user = _user) {
        co_await NextFrame();
        co_return *user;
    }
    if (!_signUp.IsRunning())
        _signUp = StartSession(Call("signUp", Json::Object({{"returnSecureToken", true}})));
    co_return co_await _signUp;
}

Task<AuthUser> Auth::SignIn(Credential credential) {
    return StartSession(Call("signInWithIdp", IdpRequest(credential)));
}

// The token goes first, so that subscribers called from SetUser can no longer get it.
void Auth::SignOut() {
    _token.clear();
    SetUser(std::nullopt);
}

// Differs from SignIn in carrying the current user's token, which ties the credential to that
// user.
Task<AuthUser> Auth::Link(Credential credential) {
    return StartSession(CallAsUser("signInWithIdp", IdpRequest(credential)));
}

Task<AuthUser> Auth::Unlink(std::string providerId) {
    return UpdateUser(Json::Object({{"deleteProvider", Json::Array({providerId})}}));
}

Task<> Auth::Reauthenticate(Credential credential) {
    Json request = IdpRequest(credential);
    request.Set("autoCreate", false);
    // Held as a task because it is awaited twice: here to compare the ids, then in StartSession,
    // which gets the same answer. A mismatch throws before any member has changed.
    const Task<Json> signIn = Call("signInWithIdp", request);
    if (Text((co_await signIn)["localId"]) != UserId()) {
        throw AuthError(AuthErrorCode::UserMismatch, "The credential is another user's");
    }
    co_await StartSession(signIn);
}

Task<> Auth::UpdateProfile(std::string displayName) {
    co_await UpdateUser(Json::Object({{"displayName", displayName}}));
}

// Unlike SignOut, this leaves _token in place. RequestToken skips the expiry check when there is
// no user and goes on returning it.
Task<> Auth::DeleteUser() {
    co_await CallAsUser("delete", Json::Object());
    SetUser(std::nullopt);
}

Task<std::string> Auth::Token(bool forceRefresh) {
    co_await NextFrame();
    if (!_user) throw NoUser();
    if (forceRefresh) {
        if (!_refresh.IsRunning()) _refresh = Refresh();
        co_await _refresh;
    }
    co_return co_await RequestToken();
}

// A running sign-up is awaited first, since it is about to bring a user and a token. A refresh may
// end in a sign-out, so the token is tested again after it; an empty one faults with NoUser.
Task<std::string> Auth::RequestToken() {
    if (_signUp.IsRunning()) co_await _signUp;
    if (_user && Clock::UtcNow() >= _tokenGoodUntil) {
        if (!_refresh.IsRunning()) _refresh = Refresh();
        co_await _refresh;
    }
    if (!_token.empty()) co_return _token;
    co_await NextFrame();
    throw NoUser();
}

// The comparison keeps a late complaint about an old token from spoiling a newer one. The token
// stays, but its next use with a user signed in refreshes first.
void Auth::DistrustToken(const std::string& token) {
    if (token == _token) _tokenGoodUntil = {};
}

Task<Json> Auth::Call(std::string verb, Json request) {
    const std::string url = WithApiKey(Settings::Text("backend.accounts") + "/accounts:" + verb);
    co_return Accepted(co_await _network.Send({"POST", url, request.Dump()}));
}

Task<Json> Auth::CallAsUser(std::string verb, Json request) {
    request.Set("idToken", co_await Token());
    // One retry, and only for a rejected token. It stands after the handler because C++ allows no
    // co_await inside a catch block.
    try {
        co_return co_await Call(verb, request);
    } catch (const AuthError& error) {
        if (error.code != AuthErrorCode::InvalidUserToken) throw;
    }
    request.Set("idToken", co_await Token(true));  // The device's clock can be behind the server's.
    co_return co_await Call(verb, request);
}

// Both requests must succeed before any member changes, so a failed sign-in leaves the earlier
// user as it was. The refresh token is set before SetUser, which saves it, and the token before
// the events, whose subscribers may ask for it.
Task<AuthUser> Auth::StartSession(Task<Json> signIn) {
    const Json session = co_await signIn;
    const Json found = co_await Call("lookup", Json::Object({{"idToken", session["idToken"]}}));
    const AuthUser user = ReadUser(found["users"][0]);
    _refreshToken = Text(session["refreshToken"]);
    SetToken(Text(session["idToken"]), session["expiresIn"]);
    SetUser(user);
    OnTokenChanged();
    co_return user;
}

Task<AuthUser> Auth::UpdateUser(Json changes) {
    const Json record = co_await CallAsUser("update", changes);
    AuthUser user = ReadUser(record);
    // The user can change during the request. ReadUser rejects an empty id, so equal ids also
    // prove that _user holds a value for the lines below.
    if (user.userId != UserId()) throw NoUser();
    // The answer to an update need not carry these.
    user.createdAt = _user->createdAt;
    user.lastSignInAt = _user->lastSignInAt;
    SetUser(user);
    co_return user;
}

Task<> Auth::Refresh() {
    // Remembered to tell, after the wait, whether the answer still belongs to this session. A
    // sign-out clears the member, so it too makes the two differ.
    const std::string used = _refreshToken;
    const HttpResponse response =
        co_await _network.PostForm(WithApiKey(Settings::Text("backend.tokens")),
                                   {{"grant_type", "refresh_token"}, {"refresh_token", used}});
    if (used != _refreshToken) co_return;  // Another session has begun meanwhile.

    if (!response.Succeeded()) {
        const AuthErrorCode code = ErrorOf(response).code;
        // Only a refusal of the account or its token signs the user out; being offline does not.
        // Accepted then throws for the failed response in either case.
        if (code == AuthErrorCode::UserNotFound || code == AuthErrorCode::InvalidUserToken) SignOut();
    }
    const Json answer = Accepted(response);
    SetToken(Text(answer["id_token"]), answer["expires_in"]);
    OnTokenChanged();
}

void Auth::SetToken(std::string token, const Json& lifeSeconds) {
    _token = std::move(token);
    // The margin makes a token count as old before it expires: one that lives 3600 seconds is used
    // for 55 minutes. One of 300 seconds or less is due for a refresh at once.
    _tokenGoodUntil = Clock::UtcNow().AddSeconds(FromJson<int>(lifeSeconds)) - kRefreshMargin;
}

// Without a user the refresh token is cleared before saving, so it does not outlive the session on
// disk. The event comes last, when memory and file agree, and a changed profile under the same id
// raises none.
void Auth::SetUser(std::optional<AuthUser> user) {
    const std::string previous = UserId();
    _user = std::move(user);
    if (!_user) _refreshToken.clear();
    _kept.Set(Json::Object({{"user", ToJson(_user)}, {"refreshToken", _refreshToken}}));
    if (UserId() != previous) OnStateChanged();
}

}  // namespace Platform
