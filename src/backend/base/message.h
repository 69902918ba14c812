// What passes between a client and the backend, whether over HTTP or inside one process.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace Backend {

inline constexpr size_t kLargestBody = 1 << 20;

enum class Status {
    Ok = 200,
    NoContent = 204,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    TimedOut = 408,
    Conflict = 412,
    TooLarge = 413,
    HeadersTooLarge = 431,
    ServerError = 500,
    NotImplemented = 501,
    WrongVersion = 505,
};

struct Request {
    std::string method = "GET";
    std::string target;  // The path and the query, still URL-encoded.
    std::string body;
    bool wantsEtag = false;
    std::string ifMatch;         // Write only while the node has this ETag.
    std::string authorization;   // The Authorization header: "Bearer " and a token.
    std::string methodOverride;  // The X-HTTP-Method-Override header, which a POST may carry.
};

struct Response {
    Status status = Status::Ok;
    std::string body;
    std::string etag;
    std::string headers;  // Further header lines, each with its "\r\n".
};

// The backend appends events; whoever holds the stream takes them away.
struct EventStream {
    std::string unsent;
    bool ended = false;
    std::function<void()> onAppended;
};

// Thrown wherever a request turns out to be unacceptable. Nothing it has changed is kept.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}
    Response ToResponse() const;

    Status status;
};

// The stored data cannot be read, and never will be.
struct DamagedData : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace Backend
