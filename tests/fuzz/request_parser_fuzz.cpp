// The HTTP request parser on any bytes, in pieces of any size: the same requests come out as when the bytes
// come at once, and nothing it holds outgrows its limits.
#include "backend/http/request_parser.h"

namespace {

struct Outcome {
    std::vector<std::string> requests;
    int refusal = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome Parse(std::string_view bytes, size_t piece) {
    Backend::RequestParser parser;
    Outcome outcome;
    std::string input;
    for (size_t at = 0; at < bytes.size() && !outcome.refusal; at += piece) {
        input += bytes.substr(at, piece);
        for (;;) {
            const auto progress = parser.Feed(input);
            parser.TakeContinue();
            if (progress == Backend::RequestParser::Progress::Failed) {
                outcome.refusal = static_cast<int>(parser.Failure().status);
            }
            if (progress != Backend::RequestParser::Progress::Ready) break;
            const Backend::IncomingRequest taken = parser.Take();
            if (taken.request.body.size() > Backend::kLargestBody) __builtin_trap();
            outcome.requests.push_back(taken.request.method + ' ' + taken.request.target + ' ' +
                                       taken.request.body + ' ' + std::to_string(taken.keepAlive));
        }
        // What waits unparsed is at most the headers in the making and the piece that came.
        if (input.size() > Backend::kLargestHeaders + piece + 2) __builtin_trap();
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (Parse(bytes, bytes.size() + 1) != Parse(bytes, piece)) __builtin_trap();
    return 0;
}
