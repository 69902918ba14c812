/*
 * Holds the one link between the game and its backend, and makes it when it is first needed.
 * Connect replaces the link: it reads the address from the settings, opens the embedded server
 * when that address is empty, and gives the link a client with the transport that fits. The other
 * functions, Disconnect aside, reach the link through Current, which connects with seed 1 if there
 * is none. A failed opening is kept as text, so that Connect still returns and CheckDependencies
 * can report it.
 */
#include "platform/online/online.h"

#include <random>

#include "engine/base/log.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"
#include "platform/http/embedded_transport.h"
#include "platform/http/http_transport.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace Platform::Online {
namespace {

struct Link {
    std::string url;
    bool waitForAnswers;
    RandomSource seeds;
    std::shared_ptr<Backend::Server> embedded;
    std::string failure;  // Why there is no embedded backend though there should be.
    std::unique_ptr<OnlineClient> client;

    // Each call draws another seed from the link, so a client from NewClient does not repeat the
    // ids of the first. All clients of an embedded link share its one server.
    std::unique_ptr<OnlineClient> MakeClient(const std::filesystem::path& folder) {
        auto transport = url.empty() ? std::make_unique<EmbeddedTransport>(embedded)
                                     : MakeHttpTransport(url, waitForAnswers);
        return std::make_unique<OnlineClient>(std::move(transport), folder, seeds.Bits());
    }
};

// Not destroyed with the statics, since the game's own may still hold references.
Link* current = nullptr;

Link& Current() {
    if (!current) Connect({.seed = 1});
    return *current;
}

std::shared_ptr<Backend::Server> OpenEmbedded(const OnlineOptions& options) {
    const Backend::ServerOptions serverOptions{
        .dataFolder = DataFolder::File("backend"),
        .country = Settings::Text("backend.country"),
        .saveKey = Settings::Text("save.key"),
        .project = Settings::Text("backend.projectId"),
        .configOverrides = Json::Object(options.servedConfig.AsObject()).Dump(),
        .rules = options.rules,
        .now = [] { return Clock::UtcNow().UnixMilliseconds(); },
        .seed = options.seed};
    try {
        return std::make_shared<Backend::Server>(serverOptions);
    } catch (const Backend::DamagedData& damage) {
        Log::Error("The backend's data is damaged, and is set aside: {}", damage.what());
        SetFileAside(serverOptions.dataFolder);
        // The same options now meet a folder that has been set aside; if this throws too, Connect
        // keeps the message.
        return std::make_shared<Backend::Server>(serverOptions);
    }
}

Backend::Server& Embedded() {
    if (!Current().embedded) throw Failure("The embedded backend is not running");
    return *Current().embedded;
}

}  // namespace

void Connect(const OnlineOptions& options) {
    Disconnect();
    std::random_device random;
    const uint64_t seed = options.seed.value_or(uint64_t{random()} << 32 | random());
    current = new Link{Settings::Text("backend.url"), options.waitForAnswers, RandomSource(seed)};
    try {
        if (current->url.empty()) current->embedded = OpenEmbedded(options);
    } catch (const std::exception& error) {
        current->failure = error.what();
    }
    // The two kinds of backend have different accounts; trying one must not cost the player the other.
    current->client =
        current->MakeClient(DataFolder::File(current->url.empty() ? "online" : "online-remote"));
    // A fetch time kept from an earlier run could otherwise make the client skip the fetch and go
    // on with old values.
    if (!options.servedConfig.IsNull()) current->client->remoteConfig.Expire();
}

void Disconnect() {
    // The pointer is null before the link goes, so nothing can reach a half-destroyed link through
    // it.
    delete std::exchange(current, nullptr);
}

OnlineClient& Client() {
    return *Current().client;
}

Task<> CheckDependencies() {
    co_await NextFrame();
    if (!Current().failure.empty()) throw Failure(Current().failure);
}

std::unique_ptr<OnlineClient> NewClient() {
    return Current().MakeClient({});
}

bool IsEmbedded() {
    return Current().url.empty();
}

Json ReadDatabase(const std::string& instance, const std::string& path) {
    return Json::Parse(Embedded().Read(instance, path));
}

void WriteDatabase(const std::string& instance, const std::string& path, const Json& value) {
    Embedded().Write(instance, path, value.Dump());
}

}  // namespace Platform::Online
