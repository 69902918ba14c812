/*
 * Builds one device's service clients over a single network and opens its databases by name, on
 * demand.
 */
#include "platform/online/online_client.h"

#include "platform/device/settings.h"

namespace Platform {

AppOptions AppOptions::FromSettings() {
    return {Settings::Text("backend.apiKey"), Settings::Text("backend.appId"),
            Settings::Text("backend.projectId")};
}

// Members are built in the order of their declaration, so network has to stay ahead of those it is
// handed to, and installations ahead of remoteConfig.
OnlineClient::OnlineClient(std::unique_ptr<Transport> transport, const std::filesystem::path& folder,
                           uint64_t seed)
    : network(std::move(transport)),
      auth(network, folder),
      secondaryAuth(network, {}),
      socialLogin(network, folder),
      installations(network, folder, seed),
      remoteConfig(network, installations, folder),
      pushMessages(network, seed),
      _connection(network),
      _pushKeys(seed) {}

Database& OnlineClient::GetDatabase(const std::string& instance) {
    const Database::Shared shared{network, auth, _connection, _pushKeys};
    // An instance is opened once, with the address set at that time; later calls find the same
    // object, whose place in the map does not move.
    return _databases.try_emplace(instance, shared, Settings::Text("backend.database." + instance))
        .first->second;
}

Task<HttpResponse> OnlineClient::CallFunction(const std::string& name, const Form& form) {
    return network.PostForm(Settings::Text("backend.functions") + name, form);
}

}  // namespace Platform
