/*
 * Offers the rating prompt in two steps, each of which waits a frame and throws when the online
 * client's network is off, which stands for an unreachable store.
 */
#include "platform/review/review.h"

#include "engine/async/wait.h"
#include "platform/device/device.h"
#include "platform/online/online.h"

namespace Platform {
namespace {

Task<> ReachStore() {
    co_await NextFrame();
    if (!Online::Client().network.IsOnline()) throw Failure("The store cannot be reached");
}

}  // namespace

Task<Review::Request> Review::RequestFlow() {
    co_await ReachStore();
    co_return Request{};
}

Task<> Review::LaunchFlow(Request) {
    co_await ReachStore();
    Device::RequestReview();
}

}  // namespace Platform
