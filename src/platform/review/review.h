// The store's prompt for a rating. Both steps end on a later frame, and in a Failure when the store cannot be
// reached.
#pragma once

#include "engine/async/task.h"

namespace Platform::Review {

// Good for one launch.
struct Request {};

Engine::Task<Request> RequestFlow();
Engine::Task<> LaunchFlow(Request request);

}  // namespace Platform::Review
