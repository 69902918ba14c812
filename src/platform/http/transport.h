// The seam between the service clients and whatever answers them: the embedded backend or the network.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;  // One that begins with "/" is the backend's.
    std::string body;
    std::string contentType = "application/json";
    bool wantsEtag = false;
    std::string ifMatch;
    std::string authorization;  // The value of that header, if it is to be sent.
    int timeoutMs = 10'000;
    bool isStream = false;  // Server-sent events: no time-out, and the text arrives piece by piece.
};

struct HttpResponse {
    static constexpr int kUnauthorized = 401;
    static constexpr int kConflict = 412;
    static constexpr int kTooManyRequests = 429;
    static constexpr int kServerError = 500;

    int status = 0;  // 0: no answer came, and the body says why.
    std::string body;
    std::string etag;
    int64_t serverTime = 0;  // The Date header, in milliseconds since 1970; 0 when there was none.

    bool Succeeded() const { return status >= 200 && status < 300; }
    std::string ErrorText() const;
};

class Transport {
public:
    using Id = uint64_t;

    // A piece of a stream or, when there is a response, the end of a transfer.
    struct Arrival {
        Id id = 0;
        std::string text;
        std::optional<HttpResponse> response;
    };

    virtual ~Transport() = default;

    // Requests to one host take effect in the order in which they were started.
    virtual void Start(Id id, const HttpRequest& request) = 0;
    virtual void CloseStream(Id id) = 0;
    virtual std::vector<Arrival> TakeArrivals() = 0;
};

}  // namespace Platform
