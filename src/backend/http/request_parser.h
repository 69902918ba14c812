// Reads HTTP/1.x requests from the bytes of one connection, as they come. It holds at most one request's
// headers and body, so a client that sends without end is refused rather than stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/base/message.h"

namespace Backend {

inline constexpr size_t kLargestHeaders = 16 << 10;

struct IncomingRequest {
    Request request;
    bool keepAlive = true;
    bool wantsEvents = false;  // Accept: text/event-stream.
};

class RequestParser {
public:
    enum class Progress { NeedMore, Ready, Failed };

    // Takes bytes from the front of `input` and removes those it has used. Once Ready, it takes nothing more
    // until Take(); once Failed, nothing ever.
    Progress Feed(std::string& input);

    // Whether the client waits for a "100 Continue" before it sends the body. True once, when the headers
    // have come.
    bool TakeContinue();

    IncomingRequest Take();

    // Why it failed: the answer to send before closing.
    const Refusal& Failure() const { return *_failure; }

    // Whether part of a request has come.
    bool Started() const { return _phase != Phase::Headers || _scanned > 0; }

private:
    enum class Phase { Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Ready, Failed };

    Progress Fail(Status status, const char* reason);
    void ReadHeaders(std::string_view head);
    void StartBody();
    bool ReadChunkSize(std::string_view line);
    bool TakeLine(std::string& input, std::string& line, size_t limit);

    Phase _phase = Phase::Headers;
    size_t _scanned = 0;  // Of the input, how much is known to hold no end of the headers.
    IncomingRequest _current;
    std::optional<size_t> _contentLength;
    bool _chunked = false;
    bool _expectsContinue = false;
    size_t _remaining = 0;
    size_t _trailerBytes = 0;
    std::optional<Refusal> _failure;
};

}  // namespace Backend
