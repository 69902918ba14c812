/*
 * Turns the bytes of a connection into one request at a time with a state machine. Feed goes from
 * phase to phase, eating bytes from the front of the input, until it needs more, has a whole
 * request or has failed. The headers are parsed only once they are whole; StartBody then chooses
 * between a counted body, chunks and none. Failures go through Fail, which ends the machine, while
 * Take hands the request over and resets it for the next.
 */
#include "backend/http/request_parser.h"

#include <algorithm>
#include <charconv>

namespace Backend {
namespace {

constexpr size_t kMostHeaders = 100;
constexpr size_t kLongestChunkLine = 1 << 10;
constexpr std::string_view kMethods[] = {"GET", "PUT", "POST", "PATCH", "DELETE", "OPTIONS"};

bool IsTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsTokenCharacter);
}

bool HasControl(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative; the test for c >= 0 lets them
    // through, so UTF-8 text is not taken for control characters.
    return std::ranges::any_of(text, [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == 0x7f; });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lower;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Compares whole items of a comma-separated list, whatever their case; `wanted` must be in lower
// case. In "Upgrade, Close" the items are "upgrade" and "close". The last item ends at the size of
// the list, which puts `start` past it and ends the loop.
bool HasToken(std::string_view list, std::string_view wanted) {
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        if (Lower(Trim(list.substr(start, comma - start))) == wanted) return true;
        start = comma + 1;
    }
    return false;
}

std::optional<size_t> Number(std::string_view digits, int base) {
    size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // All of the text must be digits: in base 16 "1A" gives 26, but "1A " and "0x1A" give nothing.
    // A sign, an empty text or a value too large for size_t gives nothing either.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// A line without its ending; the ending is a line feed, with or without a carriage return before it.
std::string_view WithoutEnding(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// The end of the blank line that closes the headers, from `from` on.
size_t HeadersEnd(std::string_view input, size_t from) {
    // Looks for a line feed followed directly by another line ending. In "A\r\n\r\n" the first
    // feed is at 2, and the result is 5, one past the last byte.
    for (size_t feed = input.find('\n', from); feed != std::string_view::npos;
         feed = input.find('\n', feed + 1)) {
        if (feed + 1 < input.size() && input[feed + 1] == '\n') return feed + 2;
        if (feed + 2 < input.size() && input[feed + 1] == '\r' && input[feed + 2] == '\n') return feed + 3;
    }
    return std::string_view::npos;
}

}  // namespace

RequestParser::Progress RequestParser::Feed(std::string& input) {
    for (;;) {
        switch (_phase) {
            case Phase::Headers: {
                // Blank lines between requests are allowed.
                if (_scanned == 0) {
                    const size_t text = input.find_first_not_of("\r\n");
                    input.erase(0, text == std::string::npos ? input.size() : text);
                }
                // Earlier bytes are not searched again, apart from the last three, since the
                // closing "\n\r\n" may have come in pieces. If 20 bytes were scanned and they end
                // in "\n\r", that feed is at 18; starting from 17 finds it once the final "\n"
                // comes.
                const size_t end = HeadersEnd(input, _scanned >= 3 ? _scanned - 3 : 0);
                if (end == std::string::npos || end > kLargestHeaders) {
                    _scanned = input.size();
                    // Reached with no end found or with one too far in. Input longer than the
                    // limit is fine as long as the headers end within it, because the rest is body
                    // or later requests.
                    if (_scanned > kLargestHeaders)
                        return Fail(Status::HeadersTooLarge, "The headers are too large");
                    return Progress::NeedMore;
                }
                // The view points into the input, so the erase has to wait until the headers are
                // read.
                ReadHeaders(std::string_view(input).substr(0, end));
                input.erase(0, end);
                _scanned = 0;
                if (_phase != Phase::Failed) StartBody();
                break;
            }
            case Phase::Body:
            case Phase::ChunkData: {
                // Takes no more than the body or chunk still lacks; what follows stays in the
                // input for the next phase or the next request. With 10 bytes lacking and 4 there,
                // 6 remain and more is needed.
                const size_t taken = std::min(_remaining, input.size());
                _current.request.body.append(input, 0, taken);
                input.erase(0, taken);
                _remaining -= taken;
                if (_remaining > 0) return Progress::NeedMore;
                _phase = _phase == Phase::Body ? Phase::Ready : Phase::ChunkEnd;
                break;
            }
            case Phase::ChunkSize:
            case Phase::ChunkEnd:
            case Phase::Trailers: {
                // For "5\r\nhello\r\n0\r\n\r\n", the size line gives 5, ChunkData takes "hello",
                // ChunkEnd takes the empty line after it, the size 0 leads to Trailers, and the
                // last empty line makes the request ready. Trailers are counted towards a limit
                // and dropped.
                std::string line;
                if (!TakeLine(input, line, kLongestChunkLine)) {
                    return _phase == Phase::Failed ? Progress::Failed : Progress::NeedMore;
                }
                const std::string_view text = WithoutEnding(line);
                if (_phase == Phase::ChunkSize) {
                    if (!ReadChunkSize(text)) return Progress::Failed;
                } else if (_phase == Phase::ChunkEnd) {
                    if (!text.empty()) return Fail(Status::BadRequest, "A chunk is longer than it said");
                    _phase = Phase::ChunkSize;
                } else if (text.empty()) {
                    _phase = Phase::Ready;
                } else if ((_trailerBytes += line.size()) > kLargestHeaders) {
                    return Fail(Status::HeadersTooLarge, "The trailers are too large");
                }
                break;
            }
            case Phase::Ready: return Progress::Ready;
            case Phase::Failed: return Progress::Failed;
        }
    }
}

bool RequestParser::TakeContinue() {
    return std::exchange(_expectsContinue, false);
}

// To be called once Feed has said Ready. The reset clears the length, the chunked flag and the
// counters too, so nothing of this request affects the next.
IncomingRequest RequestParser::Take() {
    IncomingRequest taken = std::move(_current);
    *this = RequestParser();
    return taken;
}

RequestParser::Progress RequestParser::Fail(Status status, const char* reason) {
    _phase = Phase::Failed;
    _failure.emplace(status, reason);
    return Progress::Failed;
}

// Relies on `head` ending with its first blank line: nextLine then always finds a line feed, and
// the loop over the headers always comes to an empty line.
void RequestParser::ReadHeaders(std::string_view head) {
    size_t lineStart = 0;
    const auto nextLine = [&] {
        const size_t feed = head.find('\n', lineStart);
        const std::string_view line = WithoutEnding(head.substr(lineStart, feed + 1 - lineStart));
        lineStart = feed + 1;
        return line;
    };

    const std::string_view requestLine = nextLine();
    // The target is all that lies between the first and the last space, so "GET /a b HTTP/1.1"
    // gives "/a b", which is refused below for its space.
    const size_t firstSpace = requestLine.find(' '), lastSpace = requestLine.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) {
        Fail(Status::BadRequest, "Malformed request line");
        return;
    }
    const std::string_view method = requestLine.substr(0, firstSpace);
    const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (!IsToken(method) || !target.starts_with('/') || target.find(' ') != std::string_view::npos ||
        HasControl(target)) {
        Fail(Status::BadRequest, "Malformed request line");
        return;
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        Fail(version.starts_with("HTTP/") ? Status::WrongVersion : Status::BadRequest,
             "Unknown HTTP version");
        return;
    }
    if (std::ranges::find(kMethods, method) == std::end(kMethods)) {
        Fail(Status::WrongMethod, "Method not allowed");
        return;
    }
    Request& request = _current.request;
    request.method = method;
    request.target = target;
    // The default of each version: 1.1 keeps the connection open, 1.0 closes it. A Connection
    // header may change it below.
    _current.keepAlive = version == "HTTP/1.1";

    for (size_t count = 0;; ++count) {
        const std::string_view line = nextLine();
        if (line.empty()) return;
        const size_t colon = line.find(':');
        // A hundred headers pass and one more fails. As a name must be a token, a space before the
        // colon or at the start of a line, as in a folded header, is refused too.
        if (count == kMostHeaders || colon == std::string_view::npos || !IsToken(line.substr(0, colon)) ||
            HasControl(line)) {
            Fail(Status::BadRequest, "Malformed header");
            return;
        }
        const std::string name = Lower(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (name == "content-length") {
            const auto length = Number(value, 10);
            // A repeated length is accepted only if it is the same; with two different ones, the
            // end of the body would be unclear.
            if (!length || (_contentLength && *_contentLength != *length)) {
                Fail(Status::BadRequest, "Malformed Content-Length");
                return;
            }
            _contentLength = length;
        } else if (name == "transfer-encoding") {
            // The whole value has to be "chunked", so a list such as "gzip, chunked" is refused.
            if (Lower(value) != "chunked") {
                Fail(Status::NotImplemented, "Unknown transfer encoding");
                return;
            }
            _chunked = true;
        } else if (name == "connection") {
            if (HasToken(value, "close")) _current.keepAlive = false;
            if (HasToken(value, "keep-alive")) _current.keepAlive = true;
        } else if (name == "expect") {
            _expectsContinue = Lower(value) == "100-continue";
        } else if (name == "accept") {
            _current.wantsEvents = value.find("text/event-stream") != std::string_view::npos;
        } else if (name == "x-firebase-etag") {
            request.wantsEtag = value == "true";
        } else if (name == "if-match") {
            request.ifMatch = value;
        } else if (name == "authorization") {
            request.authorization = value;
        } else if (name == "x-http-method-override") {
            request.methodOverride = value;
        }
    }
}

void RequestParser::StartBody() {
    if (_chunked && _contentLength) {
        Fail(Status::BadRequest, "Both a length and chunks");
    } else if (_contentLength > kLargestBody) {
        Fail(Status::TooLarge, "The body is too large");
    } else if (_chunked) {
        _phase = Phase::ChunkSize;
    } else {
        _remaining = _contentLength.value_or(0);
        _phase = _remaining > 0 ? Phase::Body : Phase::Ready;
    }
    // With no body to come, the client waits for nothing, and no "100 Continue" is due.
    if (_phase == Phase::Ready || _phase == Phase::Failed) _expectsContinue = false;
}

bool RequestParser::ReadChunkSize(std::string_view line) {
    // An extension after a semicolon is ignored: "1A;x=y" is 26 bytes.
    const auto size = Number(Trim(line.substr(0, line.find(';'))), 16);
    if (!size) return Fail(Status::BadRequest, "Malformed chunk size"), false;
    // Compares with the room left rather than adding, as a huge size could overflow the sum. The
    // body never exceeds the limit, so the subtraction cannot wrap.
    if (*size > kLargestBody - _current.request.body.size()) {
        return Fail(Status::TooLarge, "The body is too large"), false;
    }
    _remaining = *size;
    _phase = *size == 0 ? Phase::Trailers : Phase::ChunkData;
    return true;
}

// A whole line, ending included, from the front of the input; false when it has not all come.
bool RequestParser::TakeLine(std::string& input, std::string& line, size_t limit) {
    const size_t feed = input.find('\n');
    // The limit counts the line feed: with 1024, a feed at index 1023 is accepted. A line that has
    // not ended fails once that many bytes are there, so it cannot grow without end.
    if (feed == std::string::npos || feed >= limit) {
        if (input.size() >= limit) Fail(Status::BadRequest, "A line is too long");
        return false;
    }
    line = input.substr(0, feed + 1);
    input.erase(0, feed + 1);
    return true;
}

}  // namespace Backend
