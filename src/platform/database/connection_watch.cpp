#include "platform/database/connection_watch.h"

#include "engine/async/time.h"
#include "engine/base/json.h"
#include "platform/device/clock.h"

namespace Platform {
namespace {

constexpr double kSecondsBetweenChecks = 10;
constexpr double kSecondsBetweenRetries = 2;
constexpr int kTimeoutMs = 5000;
constexpr int64_t kOffsetNoiseMs = 1000;

}  // namespace

ConnectionWatch::ConnectionWatch(Network& network) : _network(network) {
    Watch();
}

Task<> ConnectionWatch::Watch() {
    while (true) {
        const bool wasOnline = _network.IsOnline();
        const auto check = co_await _network.Send({.url = "/.info.json", .timeoutMs = kTimeoutMs}).Settled();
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

// Any answer but a server's failure shows a connection, so a host that does not know this path will do.
void ConnectionWatch::Note(const HttpResponse& answer) {
    _connected = answer.status != 0 && answer.status < HttpResponse::kServerError;
    const Json serverTime = Json::TryParse(answer.body).value_or(Json())["serverTime"];
    if (!serverTime.IsInteger() || serverTime.AsInt64() < 0) return;
    const int64_t offset = serverTime.AsInt64() - Clock::UtcNow().UnixMilliseconds();
    if (std::abs(offset - _serverTimeOffset) > kOffsetNoiseMs) _serverTimeOffset = offset;
}

}  // namespace Platform
