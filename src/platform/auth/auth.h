// The sign-in client. Its tasks fault with an AuthError.
#pragma once

#include "engine/async/event.h"
#include "platform/auth/auth_user.h"
#include "platform/device/date_time.h"
#include "platform/http/network.h"
#include "platform/storage/kept_json.h"

namespace Platform {

class Auth : public Owner {
public:
    // The user is kept in the folder, if one is given, and is there at once in the next run, also offline.
    Auth(Network& network, const std::filesystem::path& folder);

    // Another user, or none, is signed in. That also happens when the account turns out to be deleted.
    Event<> OnStateChanged;
    Event<> OnTokenChanged;

    const std::optional<AuthUser>& CurrentUser() const { return _user; }
    std::string UserId() const { return _user ? _user->userId : ""; }

    // Overlapping calls give one user; with a user signed in, that one.
    Task<AuthUser> SignInAnonymously();
    Task<AuthUser> SignIn(Credential credential);
    void SignOut();

    // These act on the current user.
    Task<AuthUser> Link(Credential credential);
    Task<AuthUser> Unlink(std::string providerId);
    Task<> Reauthenticate(Credential credential);
    Task<> UpdateProfile(std::string displayName);
    Task<> DeleteUser();
    Task<std::string> Token(bool forceRefresh = false);

    // For the database: at once if it can be, else after the sign-in or refresh that it takes. Until the next
    // sign-in begins, a deleted user's token still serves to remove what that user leaves behind.
    Task<std::string> RequestToken();
    void DistrustToken(const std::string& token);

private:
    Task<Json> Call(std::string verb, Json request);
    Task<Json> CallAsUser(std::string verb, Json request);
    Task<AuthUser> StartSession(Task<Json> signIn);
    Task<AuthUser> UpdateUser(Json changes);
    Task<> Refresh();
    void SetToken(std::string token, const Json& lifeSeconds);
    void SetUser(std::optional<AuthUser> user);

    Network& _network;
    KeptJson _kept;
    std::optional<AuthUser> _user;
    std::string _refreshToken;
    std::string _token;
    DateTime _tokenGoodUntil;
    Task<AuthUser> _signUp;
    Task<> _refresh;
};

}  // namespace Platform
