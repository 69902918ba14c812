// Whether the backend can be reached: asked now and then, and at once when there is reason to doubt it.
#pragma once

#include "platform/http/network.h"

namespace Platform {

class ConnectionWatch : public Owner {
public:
    explicit ConnectionWatch(Network& network);

    // Nothing until the first check has ended.
    std::optional<bool> IsConnected() const { return _connected; }

    // What to add to the device's clock to get the server's, in milliseconds.
    int64_t ServerTimeOffset() const { return _serverTimeOffset; }

private:
    Task<> Watch();
    void Note(const HttpResponse& answer);

    Network& _network;
    std::optional<bool> _connected;
    int64_t _serverTimeOffset = 0;
};

}  // namespace Platform
