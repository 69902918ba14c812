/*
 * Gives each request a task that ends with its response, and feeds stream text to its reader.
 * Start registers a transfer under a new id and passes the request to the transport; Deliver,
 * begun by the constructor, collects arrivals each frame and matches them by id. Going offline,
 * dropped transfers and injected failures act here, without the transport knowing. Lost
 * connections are tallied in _disturbances.
 */
#include "platform/http/network.h"

#include "engine/async/main_thread.h"
#include "engine/base/log.h"
#include "platform/device/device.h"

namespace Platform {
namespace {

HttpResponse NoConnection() {
    return {0, "No connection"};
}

}  // namespace

std::string HttpResponse::ErrorText() const {
    // With status 0 the body is already the error message; other bodies are cut to 200 characters.
    return status == 0 ? body : fmt::format("HTTP {} {:.200}", status, body);
}

std::string EncodeForm(const Form& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        // Only values are escaped, so names must already be fit for a form: a = "x y" and b = "1"
        // give "a=x%20y&b=1".
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", name, Device::EscapeUrl(value));
    }
    return text;
}

Network::Network(std::unique_ptr<Transport> transport) : _transport(std::move(transport)) {
    Deliver();
}

Task<HttpResponse> Network::Send(const HttpRequest& request) {
    return Start(request, {});
}

Task<HttpResponse> Network::PostForm(std::string url, const Form& form) {
    return Send({"POST", std::move(url), EncodeForm(form), "application/x-www-form-urlencoded"});
}

Task<HttpResponse> Network::Stream(const Owner& reader, std::string url,
                                   std::function<void(const std::string&)> onText) {
    return Start({.url = std::move(url), .isStream = true},
                 {.reader = reader.GetLife(), .onText = std::move(onText)});
}

void Network::SetOnline(bool online) {
    if (std::exchange(_online, online) != online) ++_disturbances;
}

// This only marks the transfers. Deliver closes marked streams at its next turn, while a marked
// request ends when its answer comes, which is then replaced by "No connection".
void Network::DropTransfers() {
    for (auto& [id, transfer] : _transfers) transfer.isDropped = true;
    if (!_transfers.empty()) ++_disturbances;
}

Task<HttpResponse> Network::Start(const HttpRequest& request, Transfer transfer) {
    // Copied before the transfer is moved away; ending either copy ends the task returned here.
    const TaskSource<HttpResponse> end = transfer.end;
    // Being offline comes first, so injected failures are not used up meanwhile.
    if (const auto failure = _online ? TakeFailure(request) : InjectedFailure{.response = NoConnection()}) {
        MainThread::Post(*this, [=] { failure->cancel ? end.Cancel() : end.Succeed(failure->response); });
    } else {
        _transfers.emplace(++_lastId, std::move(transfer));
        _transport->Start(_lastId, request);
    }
    return end.GetTask();
}

// With skip 1 and times 2, the first match goes through, the next two fail and later ones go
// through again. An entry that is still skipping or used up lets the following entries be tried.
std::optional<InjectedFailure> Network::TakeFailure(const HttpRequest& request) {
    for (InjectedFailure& failure : _failures) {
        const bool matches = request.url.find(failure.urlPart) != std::string::npos &&
                             (failure.method.empty() || failure.method == request.method);
        if (!matches || failure.times == 0 || failure.skip-- > 0) continue;
        --failure.times;
        return failure;
    }
    return std::nullopt;
}

Task<> Network::Deliver() {
    while (true) {
        co_await NextFrame();
        std::vector<Transport::Arrival> arrivals = _transport->TakeArrivals();
        for (const auto& [id, transfer] : _transfers) {
            // Requests have no onText and are passed over, so going offline does not cut off one
            // under way.
            if (!transfer.onText || (_online && transfer.reader.IsAlive() && !transfer.isDropped)) continue;
            _transport->CloseStream(id);
            arrivals.push_back({id, "", NoConnection()});
        }
        for (Transport::Arrival& arrival : arrivals) {
            const auto transfer = _transfers.find(arrival.id);
            // A stream may have ended by itself in the frame that closes it; the first ending
            // removes the entry and the second is ignored here.
            if (transfer == _transfers.end()) continue;
            const bool isRead = transfer->second.reader.IsAlive();
            if (arrival.response) {
                if (transfer->second.isDropped) arrival.response = NoConnection();
                // A stream whose reader is gone was closed on purpose, so its end is no
                // disturbance.
                if (arrival.response->status == 0 && (isRead || !transfer->second.onText)) ++_disturbances;
                // The entry leaves the map before its task ends, so code that this sets off no
                // longer finds it.
                _transfers.extract(transfer).mapped().end.Succeed(std::move(*arrival.response));
            } else if (isRead && _online) {
                Log::Guarded("Event stream", [&] { transfer->second.onText(arrival.text); });
            }
        }
    }
}

}  // namespace Platform
