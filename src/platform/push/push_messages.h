// Push messages, from a local provider: it registers the device by itself, and what arrives is what was
// handed to Deliver. Its tasks fault with a PushError while the device is offline.
#pragma once

#include <set>

#include "engine/async/event.h"
#include "engine/base/random.h"
#include "platform/http/network.h"

namespace Platform {

struct PushNotification {
    std::string title;
    std::string body;
    std::optional<std::string> androidChannelId;
};

struct PushMessage {
    std::optional<PushNotification> notification;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
    std::string topic;  // If given, it reaches only a device subscribed to it.
};

struct PushError : Failure {
    PushError() : Failure("No connection") {}

    std::string name = "Unknown";
};

class PushMessages : public Owner {
public:
    PushMessages(const Network& network, uint64_t seed);

    Event<PushMessage> OnMessageReceived;
    Event<std::string> OnTokenReceived;

    // Whether the device registers as soon as somebody listens for its token.
    bool registersOnStart = true;

    Task<std::string> GetToken();
    Task<> DeleteToken();
    Task<> Subscribe(std::string topic);
    Task<> Unsubscribe(std::string topic);
    Task<> RequestPermission();

    Task<> Deliver(PushMessage message);

private:
    Task<> RegisterOnStart();
    Task<> Reach();

    const Network& _network;
    RandomSource _random;
    std::string _token;
    std::set<std::string> _topics;
};

}  // namespace Platform
