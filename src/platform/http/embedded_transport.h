// Answers from a backend inside this process: no port, no thread, and always by the next frame.
#pragma once

#include <map>
#include <memory>

#include "backend/server.h"
#include "platform/http/transport.h"

namespace Platform {

class EmbeddedTransport : public Transport {
public:
    // Without a server, nothing is answered.
    explicit EmbeddedTransport(std::shared_ptr<Backend::Server> server) : _server(std::move(server)) {}

    void Start(Id id, const HttpRequest& request) override;
    void CloseStream(Id id) override { _streams.erase(id); }
    std::vector<Arrival> TakeArrivals() override;

private:
    std::shared_ptr<Backend::Server> _server;
    std::map<Id, std::shared_ptr<Backend::EventStream>> _streams;
    std::vector<Arrival> _answers;
};

}  // namespace Platform
