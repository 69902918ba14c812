// The whole backend behind one call: a request goes in, its response comes out. It opens no port and starts
// no thread, so the game can embed it and HttpServer can put it on the network.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/base/message.h"

namespace Backend {

class ReadCache;

struct ServerOptions {
    std::filesystem::path dataFolder;  // Empty: nothing is kept.
    std::string country;               // Empty: that of the locale.
    std::string saveKey;               // The game's save key, which the country lookup deciphers tokens with.
    std::string project = "stackmoor";  // The project that id tokens are for, as the hosted issuer names it.
    // Where another issuer publishes its keys (the hosted one's, say). The database then takes that
    // issuer's id tokens for `project`, in place of this backend's own.
    std::string issuerKeys;
    std::string configOverrides;   // A JSON object, served over the values of remote_config.json.
    std::filesystem::path rules;   // Access rules other than the built-in ones: <instance>.rules.json.
    std::function<int64_t()> now;  // Milliseconds since 1970; the system clock when not given.
    std::optional<uint64_t>
        seed;  // Makes ids and refresh tokens repeatable, and so guessable: never in public.
    // A write always survives the death of the process. With this it survives a power cut too.
    bool waitForDisk = false;
    // Shared by the servers that serve one data folder together. Empty: every read goes to the database.
    std::shared_ptr<ReadCache> readCache;
};

class Server {
public:
    explicit Server(ServerOptions options);  // Throws when the data folder cannot be used.
    ~Server();

    Response Handle(const Request& request);

    // Handles the requests in order and commits them together, which waits for the disk once for all. A
    // refused one changes nothing; if the commit fails, every answer is a failure.
    std::vector<Response> HandleAll(const std::vector<Request>& requests);

    // Opens a stream of server-sent events, which stays open for as long as the caller keeps it. When the
    // request is refused there is no stream, and `refusal` says why.
    std::shared_ptr<EventStream> Listen(const Request& request, Response& refusal);

    // Shows every stream that the server is still there, and ends those whose token has expired.
    void KeepAlive();

    // Stores the signing key now rather than at the first token, so that the servers started after this one
    // on the same folder find it, and neither make keys of their own nor write.
    void StoreSigningKey();

    // The operator's way into the database, in JSON text: no token, no access rules. Both throw Refusal.
    std::string Read(const std::string& instance, const std::string& path);
    void Write(const std::string& instance, const std::string& path, const std::string& json);

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

}  // namespace Backend
