// One device's clients of the outside services, on one connection.
#pragma once

#include "platform/auth/auth.h"
#include "platform/auth/social_login.h"
#include "platform/database/connection_watch.h"
#include "platform/database/database.h"
#include "platform/database/push_keys.h"
#include "platform/push/push_messages.h"
#include "platform/remote_config/remote_config.h"

namespace Platform {

struct AppOptions {
    std::string apiKey;
    std::string appId;
    std::string projectId;

    static AppOptions FromSettings();
};

class OnlineClient : public Owner {
public:
    // The user and the fetched configuration are kept in the folder, if one is given.
    OnlineClient(std::unique_ptr<Transport> transport, const std::filesystem::path& folder, uint64_t seed);

    Network network;
    Auth auth;
    Auth secondaryAuth;  // A user of its own over the same accounts, never kept.
    SocialLogin socialLogin;
    Installations installations;
    RemoteConfig remoteConfig;
    PushMessages pushMessages;

    // "default", "levels", "players" or "teams"; the addresses are settings.
    Database& GetDatabase(const std::string& instance);

    // Posts the form to one of the backend's functions, such as "verifyIDToken". Never faults.
    Task<HttpResponse> CallFunction(const std::string& name, const Form& form);

private:
    ConnectionWatch _connection;
    PushKeys _pushKeys;
    std::map<std::string, Database> _databases;
};

}  // namespace Platform
