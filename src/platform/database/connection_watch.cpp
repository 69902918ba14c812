#include "platform/database/connection_watch.h"

#include "engine/async/time.h"
#include "engine/base/json.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"

namespace Platform {
namespace {

constexpr double kSecondsBetweenChecks = 10;
constexpr double kSecondsBetweenRetries = 2;
constexpr int kTimeoutMs = 5000;
constexpr int64_t kOffsetNoiseMs = 1000;
constexpr int64_t kHalfASecond = 500;  // A Date header counts whole seconds.

// A shallow read of the default database's root: cheap, and answered by any database that is there, if only
// with a refusal, and with a Date header.
std::string ProbeUrl() {
    const std::string address = Settings::Text("backend.database.default");
    const size_t mark = std::min(address.find('?'), address.size());
    std::string url = address.substr(0, mark);
    if (url.ends_with('/')) url.pop_back();
    return url + "/.json" + (mark == address.size() ? "?" : address.substr(mark) + "&") + "shallow=true";
}

}  // namespace

ConnectionWatch::ConnectionWatch(Network& network) : _network(network) {
    Watch();
}

Task<> ConnectionWatch::Watch() {
    while (true) {
        const bool wasOnline = _network.IsOnline();
        const auto check = co_await _network.Send({.url = ProbeUrl(), .timeoutMs = kTimeoutMs}).Settled();
        if (check.Succeeded()) Note(check.Result());

        const double due =
            Time::UnscaledNow() + (_connected == true ? kSecondsBetweenChecks : kSecondsBetweenRetries);
        const int disturbances = _network.Disturbances();
        co_await Until([&] {
            const bool isInDoubt = _connected == true && _network.Disturbances() != disturbances;
            return isInDoubt || _network.IsOnline() != wasOnline || Time::UnscaledNow() >= due;
        });
    }
}

// Any answer but a server's failure shows a connection. The server's clock is its Date header's; the
// embedded backend, which keeps the game's time, sends none.
void ConnectionWatch::Note(const HttpResponse& answer) {
    _connected = answer.status != 0 && answer.status < HttpResponse::kServerError;
    if (answer.serverTime <= 0) return;
    const int64_t offset = answer.serverTime + kHalfASecond - Clock::UtcNow().UnixMilliseconds();
    if (std::abs(offset - _serverTimeOffset) > kOffsetNoiseMs) _serverTimeOffset = offset;
}

}  // namespace Platform
