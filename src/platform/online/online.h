// The game's way to the outside services: the backend at the setting backend.url or, without one, its own,
// embedded and kept in the data folder.
//
//     OnlineClient& client = Online::Client();
//     co_await client.auth.SignInAnonymously();
//     co_await client.GetDatabase("teams").Root().Child("teams").Get();
#pragma once

#include <filesystem>

#include "platform/online/online_client.h"

namespace Platform {

struct OnlineOptions {
    std::optional<uint64_t> seed;  // Makes ids and keys repeatable.
    Json servedConfig;             // Remote-configuration values, by key, for the embedded backend to serve.
    bool waitForAnswers = false;   // For frames that run faster than real time: see MakeHttpTransport.
    std::filesystem::path rules;   // The embedded backend's access rules, when not its built-in ones.
};

namespace Online {

// Starts afresh, as a new run would. Tests need not call it: the first use connects with a fixed seed.
void Connect(const OnlineOptions& options);
void Disconnect();

OnlineClient& Client();

// Faults when the embedded backend could not open its files; nothing is answered then.
Task<> CheckDependencies();

// Another player's device on the same backend, keeping nothing between runs. For tests.
std::unique_ptr<OnlineClient> NewClient();

// Whether the game speaks to the backend embedded in it.
bool IsEmbedded();

// Straight into the embedded database, past the access rules; listeners hear of a write. They throw for a
// bad path or value, and when the backend is not the embedded one.
Json ReadDatabase(const std::string& instance, const std::string& path);
void WriteDatabase(const std::string& instance, const std::string& path, const Json& value);

}  // namespace Online
}  // namespace Platform
