// Several listens over one event stream, for a client with few connections to spare: a browser speaking
// HTTP/1.1 has six to a host, and every listen of its own would hold one.
#pragma once

#include <functional>
#include <memory>

#include "backend/base/message.h"

namespace Backend {

inline constexpr std::string_view kSharedStreamRoute = "/listen";
inline constexpr size_t kMostSharedListens = 64;

// Opens one listen, or answers why not.
using OpenListen = std::function<std::shared_ptr<EventStream>(const Request& request, Response& refusal)>;

// The request's body is a JSON array of the targets of GET requests, each as a listen of its own would ask
// (its token in `auth=`, or the request's Authorization header for all). Each event of the i-th listen comes
// with a line "listen: i" first. A listen that is refused or ends gives `end` with {"status", "body"}: the
// answer that its own stream would have ended with. The stream ends once all of them have. Throws Refusal
// for a body that is no such list.
std::shared_ptr<EventStream> ListenTogether(const Request& request, const OpenListen& open);

}  // namespace Backend
