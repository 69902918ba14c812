#include "backend/accounts/accounts_api.h"

#include "backend/base/url.h"

namespace Backend {
namespace {

constexpr std::chrono::milliseconds kRecentSignIn = std::chrono::minutes(5);
constexpr size_t kLongestName = 256;
constexpr size_t kLongestText = 2048;

[[noreturn]] void Refuse(const char* reason) {
    throw Refusal(Status::BadRequest, reason);
}

std::string BoundedText(const Value& request, const char* key, size_t longest) {
    const std::string text = TextMember(request, key);
    if (text.size() > longest) Refuse("VALUE_TOO_LONG");
    return text;
}

Value ParseRequest(const std::string& body) {
    Value request = body.empty() ? Value::object() : ParseValue(body);
    if (!request.is_object()) Refuse("INVALID_REQUEST");
    return request;
}

}  // namespace

Response AccountsApi::Handle(const std::string& verb, const std::string& body) {
    return Answer([&]() -> Value {
        const Value request = ParseRequest(body);
        if (verb == "signUp") {
            Value session = StartSession(_accounts.Create());
            session["kind"] = "identitytoolkit#SignupNewUserResponse";
            return session;
        }
        if (verb == "signInWithIdp") return SignInWithIdp(request);
        if (verb == "lookup") return {{"users", Value::array({Describe(Identify(request).account)})}};
        if (verb == "update") return Update(request);
        if (verb == "delete") return Delete(request);
        throw Refusal(Status::NotFound, "UNKNOWN_OPERATION");
    });
}

Response AccountsApi::Refresh(const std::string& body) {
    return Answer([&]() -> Value {
        const bool isJson = body.starts_with('{');
        const Value request = isJson ? ParseRequest(body) : Value::object();
        const Form form = isJson ? Form() : ParseForm(body);
        const auto field = [&](const char* name) {
            return isJson ? TextMember(request, name) : Field(form, name);
        };
        const std::string grant = field("grant_type"), token = field("refresh_token");
        if (grant.empty()) Refuse("MISSING_GRANT_TYPE");
        if (grant != "refresh_token") Refuse("INVALID_GRANT_TYPE");
        if (token.empty()) Refuse("MISSING_REFRESH_TOKEN");
        const auto claims = _tokens.Verify(TokenKind::Refresh, token);
        if (!claims) Refuse("INVALID_REFRESH_TOKEN");
        if (!_accounts.Find(claims->subject)) Refuse("USER_NOT_FOUND");
        const std::string idToken = _tokens.IdToken(SessionOf(claims->subject, claims->signedInAt));
        return {{"access_token", idToken}, {"expires_in", std::to_string(kIdTokenLife.count())},
                {"token_type", "Bearer"},  {"refresh_token", token},
                {"id_token", idToken},     {"user_id", claims->subject},
                {"project_id", _project}};
    });
}

Response AccountsApi::SocialLogin(const std::string& body) {
    return Answer([&]() -> Value {
        const Value request = ParseRequest(body);
        const std::string name = BoundedText(request, "name", kLongestName);
        const std::string password = BoundedText(request, "password", kLongestText);
        if (name.empty() || password.empty()) Refuse("MISSING_NAME_OR_PASSWORD");
        const auto identity = _accounts.LogIn(name, password);
        if (!identity) Refuse("INVALID_PASSWORD");
        return {{"access_token", _tokens.SocialToken(identity->id, identity->name)}};
    });
}

Response AccountsApi::Answer(const std::function<Value()>& call) {
    try {
        Response response;
        _sql.Atomically([&] { response.body = call().dump(); });
        return response;
    } catch (const Refusal& refusal) {
        const Value error = {{"code", refusal.status}, {"message", refusal.what()}};
        return {refusal.status, Value{{"error", error}}.dump()};
    }
}

AccountsApi::Caller AccountsApi::Identify(const Value& request) {
    const auto claims = _tokens.Verify(TextMember(request, "idToken"));
    if (!claims) Refuse("INVALID_ID_TOKEN");
    const auto account = _accounts.Find(claims->subject);
    if (!account) Refuse("USER_NOT_FOUND");
    return {*account, claims->signedInAt};
}

Value AccountsApi::StartSession(Account account) {
    account.lastLoginAt = _now();
    _accounts.Save(account);
    return {{"localId", account.id},
            {"idToken", _tokens.IdToken(SessionOf(account.id, account.lastLoginAt))},
            {"refreshToken", _tokens.Issue(TokenKind::Refresh, account.id, account.lastLoginAt)},
            {"expiresIn", std::to_string(kIdTokenLife.count())}};
}

Session AccountsApi::SessionOf(const std::string& account, int64_t signedInAt) {
    const auto found = _accounts.Find(account);
    const std::string name = found ? found->displayName : "";
    const auto identity = _accounts.LinkedIdentity(account);
    if (!identity) return {account, signedInAt, "", "", name};
    return {account, signedInAt, std::string(kSocialProvider), identity->id, name};
}

Value AccountsApi::Describe(const Account& account) {
    Value user = {{"localId", account.id},
                  {"displayName", account.displayName},
                  {"photoUrl", account.photoUrl},
                  {"createdAt", std::to_string(account.createdAt)},
                  {"lastLoginAt", std::to_string(account.lastLoginAt)}};
    if (const auto identity = _accounts.LinkedIdentity(account.id)) {
        user["providerUserInfo"].push_back(
            {{"providerId", kSocialProvider}, {"rawId", identity->id}, {"displayName", identity->name}});
    }
    return user;
}

// With an id token this links the identity to the caller; without, it signs in as whoever has it. The
// answer carries what the provider said, as the hosted service's does.
Value AccountsApi::SignInWithIdp(const Value& request) {
    const Form credential = ParseForm(TextMember(request, "postBody"));
    const std::string accessToken = Field(credential, "access_token");
    const auto identity = _tokens.Verify(TokenKind::Social, accessToken);
    if (!identity || Field(credential, "providerId") != kSocialProvider) Refuse("INVALID_IDP_RESPONSE");
    const auto owner = _accounts.Find(_accounts.LinkedAccount(identity->subject));

    Account account;
    bool isNewUser = false;
    if (request.contains("idToken")) {
        account = Identify(request).account;
        const bool linkedAlready = owner && owner->id == account.id;
        if (!linkedAlready && _accounts.LinkedIdentity(account.id)) Refuse("PROVIDER_ALREADY_LINKED");
        if (!linkedAlready && owner) Refuse("FEDERATED_USER_ID_ALREADY_LINKED");
    } else if (owner) {
        account = *owner;
    } else if (Member(request, "autoCreate") == false) {
        Refuse("USER_MISMATCH");
    } else {
        account = _accounts.Create();
        isNewUser = true;
    }
    _accounts.Link(identity->subject, account.id);
    Value session = StartSession(account);
    const Value profile = identity->token.is_object() ? identity->token : Value{{"sub", identity->subject}};
    session.update({{"kind", "identitytoolkit#VerifyAssertionResponse"},
                    {"providerId", kSocialProvider},
                    {"federatedId", identity->subject},
                    {"displayName", TextMember(profile, "name")},
                    {"rawUserInfo", profile.dump()},
                    {"oauthAccessToken", accessToken},
                    {"isNewUser", isNewUser}});
    return session;
}

Value AccountsApi::Update(const Value& request) {
    const Caller caller = Identify(request);
    Account account = caller.account;
    if (request.contains("displayName"))
        account.displayName = BoundedText(request, "displayName", kLongestName);
    if (request.contains("photoUrl")) account.photoUrl = BoundedText(request, "photoUrl", kLongestText);
    for (const Value& provider : Member(request, "deleteProvider")) {
        if (provider == std::string(kSocialProvider)) _accounts.Unlink(account.id);
    }
    _accounts.Save(account);
    Value answer = Describe(account);
    // The new token carries the profile as it is now.
    if (Member(request, "returnSecureToken") == true) {
        answer["idToken"] = _tokens.IdToken(SessionOf(account.id, caller.signedInAt));
        answer["refreshToken"] = _tokens.Issue(TokenKind::Refresh, account.id, caller.signedInAt);
        answer["expiresIn"] = std::to_string(kIdTokenLife.count());
    }
    return answer;
}

Value AccountsApi::Delete(const Value& request) {
    const Caller caller = Identify(request);
    // An account without a login has no way to sign in again, so it is not asked to.
    if (_accounts.LinkedIdentity(caller.account.id) && _now() - caller.signedInAt > kRecentSignIn.count()) {
        Refuse("CREDENTIAL_TOO_OLD_LOGIN_AGAIN");
    }
    _accounts.Delete(caller.account.id);
    return Value::object();
}

}  // namespace Backend
