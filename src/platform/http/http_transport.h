// Answers from the network, fetched on a thread of its own so that no frame waits for them.
#pragma once

#include <memory>

#include "platform/http/transport.h"

namespace Platform {

// A driver's frames take next to no real time. With `waitForAnswers` each waits a moment for the requests
// that are under way, so that a game second stays long enough for them.
// Destroying the transport gives unsent requests a second to go out.
std::unique_ptr<Transport> MakeHttpTransport(std::string backendUrl, bool waitForAnswers = false);

}  // namespace Platform
