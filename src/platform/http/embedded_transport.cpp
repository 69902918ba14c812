/*
 * Passes requests straight to a server object and keeps the answers until TakeArrivals collects
 * them. Ordinary requests are handled within Start; an accepted stream stays in a map, and its
 * unsent text is drained at each collection.
 */
#include "platform/http/embedded_transport.h"

#include <utility>

namespace Platform {

void EmbeddedTransport::Start(Id id, const HttpRequest& request) {
    if (!_server || !request.url.starts_with('/')) {
        return _answers.push_back({id, "", HttpResponse{0, "No backend at this address"}});
    }
    const Backend::Request passed{request.method,    request.url,     request.body,
                                  request.wantsEtag, request.ifMatch, request.authorization};
    Backend::Response response;
    if (!request.isStream) {
        response = _server->Handle(passed);
    } else if (auto stream = _server->Listen(passed, response)) {
        _streams[id] = std::move(stream);
        return;
    }
    _answers.push_back(
        {id, "", HttpResponse{static_cast<int>(response.status), response.body, response.etag}});
}

std::vector<Transport::Arrival> EmbeddedTransport::TakeArrivals() {
    std::vector<Arrival> arrivals;
    for (const auto& [id, stream] : _streams) {
        if (!stream->unsent.empty()) arrivals.push_back({id, std::exchange(stream->unsent, {})});
        if (stream->ended) _answers.push_back({id, "", HttpResponse{static_cast<int>(Backend::Status::Ok)}});
    }
    // Ended streams go only after the loop, as erasing inside it would invalidate its iterator.
    // The answers follow the texts, so a stream's last text comes before its end.
    std::erase_if(_streams, [](const auto& open) { return open.second->ended; });
    std::ranges::move(std::exchange(_answers, {}), std::back_inserter(arrivals));
    return arrivals;
}

}  // namespace Platform
