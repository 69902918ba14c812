/*
 * Runs one HTTP/1.1 connection on libevent. Pump feeds input to the parser and dispatches requests
 * one at a time: plain reads are answered on the spot, the rest goes to the writer, and _busy
 * holds further requests back until Answer or StartEvents. Once the output has drained, the
 * connection either pumps on or, when closing, lingers and is dropped. Callers of Close return
 * right after it and no longer touch the object.
 */
#include "backend/http/connection.h"

#include <chrono>

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <sys/socket.h>

#include "backend/http/loop.h"
#include "backend/http/writer.h"

namespace Backend {
namespace {

constexpr size_t kHeldInput = 256 << 10;       // Of requests not yet parsed, the parser's share too.
constexpr size_t kParsedAtOnce = 64 << 10;     // Moved to the parser at a time.
constexpr size_t kBackedUp = 64 << 10;         // Of answers not taken: no further request is read.
constexpr size_t kCopiedBody = 4 << 10;        // Packed with the others; a larger one is handed over whole.
constexpr size_t kLargestBacklog = 16 << 20;   // Of events not taken: the listener is dropped.
constexpr timeval kLingering = {.tv_sec = 2};  // Lets the sender of a refused body read the refusal.
constexpr int64_t kGraceMs = 200;              // Before a new connection may be closed to make room.

int64_t Now() {
    using namespace std::chrono;
    // The steady clock, so that setting the system time does not disturb the ages measured with
    // it.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const char* Reason(Status status) {
    switch (status) {
        case Status::Ok: return "OK";
        case Status::NoContent: return "No Content";
        case Status::BadRequest: return "Bad Request";
        case Status::Unauthorized: return "Unauthorized";
        case Status::Forbidden: return "Forbidden";
        case Status::NotFound: return "Not Found";
        case Status::WrongMethod: return "Method Not Allowed";
        case Status::TimedOut: return "Request Timeout";
        case Status::Conflict: return "Precondition Failed";
        case Status::TooLarge: return "Payload Too Large";
        case Status::HeadersTooLarge: return "Request Header Fields Too Large";
        case Status::ServerError: return "Internal Server Error";
        case Status::NotImplemented: return "Not Implemented";
        case Status::WrongVersion: return "HTTP Version Not Supported";
    }
    return "Unknown";
}

// Pages of any origin may call the backend: every request carries its own token.
constexpr std::string_view kAllowOrigins =
    "Access-Control-Allow-Origin: *\r\n"
    "Access-Control-Allow-Methods: GET, PUT, POST, PATCH, DELETE, OPTIONS\r\n"
    "Access-Control-Allow-Headers: Authorization, Content-Type, X-Firebase-ETag, If-Match, "
    "X-HTTP-Method-Override\r\n"
    "Access-Control-Expose-Headers: ETag\r\n"
    "Access-Control-Max-Age: 3600\r\n";

// The Date header, which clients read the server's clock from.
std::string DateHeader() {
    const time_t now = time(nullptr);
    tm parts{};
    gmtime_r(&now, &parts);
    char text[64];
    // strftime returns the length written, which becomes the string's size: 37 characters with the
    // line end, well within the buffer.
    return {text, strftime(text, sizeof(text), "Date: %a, %d %b %Y %H:%M:%S GMT\r\n", &parts)};
}

timeval Seconds(int seconds) {
    return {.tv_sec = seconds};
}

}  // namespace

Connection::Connection(Loop& loop, uint64_t id, int socket)
    : _loop(loop),
      _id(id),
      _channel(bufferevent_socket_new(loop.Base(), socket, BEV_OPT_CLOSE_ON_FREE)),
      _deadline(evtimer_new(loop.Base(), OnDeadline, this)),
      _lastActive(Now()) {
    if (!_channel) throw std::runtime_error("Cannot watch a connection");
    bufferevent_setcb(_channel, OnRead, OnWritten, OnEvent, this);
    // Reading pauses at 192 KiB in libevent's buffer; with up to 64 KiB in _input that makes the
    // 256 KiB of kHeldInput.
    bufferevent_setwatermark(_channel, EV_READ, 0, kHeldInput - kParsedAtOnce);
    const timeval idle = Seconds(loop.TheLimits().idleSeconds);
    const timeval stalled = Seconds(loop.TheLimits().stalledSeconds);
    // The first limit is for reading, the second for writing. Either one running out arrives in
    // OnEvent, which closes.
    bufferevent_set_timeouts(_channel, &idle, &stalled);
    bufferevent_enable(_channel, EV_READ | EV_WRITE);
}

Connection::~Connection() {
    Shut();
    event_free(_deadline);
}

// Only a connection that owes nobody an answer and has been quiet for kGraceMs may go.
bool Connection::MayEvict() const {
    return !_busy && !_stream && Now() - _lastActive >= kGraceMs;
}

// May run twice, from Close and again from the destructor. Held is asked first, since it is 0
// without a channel. Freeing the channel closes the socket and discards unsent output.
void Connection::Shut() {
    if (Held() > kBackedUp) _loop.GiveBackMemory();
    if (_channel) bufferevent_free(_channel);
    _channel = nullptr;
    event_del(_deadline);
    _stream.reset();
}

// The client may have gone while the writer worked; then the answer is dropped. Does not pump by
// itself: the next request is taken by the loop in Pump or when the output has drained.
void Connection::Answer(Response response) {
    _busy = false;
    if (!_channel) return;
    // Once set it stays set, as when the client has already ended its side.
    _closing = _closing || !_keepAlive;
    const bool hasBody = response.status != Status::NoContent;
    std::string head = fmt::format(
        "HTTP/1.1 {} {}\r\n{}{}{}{}{}{}\r\n", static_cast<int>(response.status), Reason(response.status),
        DateHeader(), kAllowOrigins,
        hasBody ? fmt::format("Content-Type: application/json; charset=utf-8\r\nContent-Length: {}\r\n",
                              response.body.size())
                : "",
        response.etag.empty() ? "" : "ETag: " + response.etag + "\r\n", response.headers,
        _closing ? "Connection: close\r\n" : "");
    // A buffer of its own for each small answer would take several times the answer's size.
    if (response.body.size() <= kCopiedBody) return Write(head + response.body);
    Write(head);
    Hand(std::move(response.body));
}

void Connection::StartEvents(std::shared_ptr<EventStream> stream, const std::string& first) {
    _busy = false;
    if (!_channel) return;
    _stream = std::move(stream);
    const timeval stalled = Seconds(_loop.TheLimits().stalledSeconds);
    bufferevent_set_timeouts(_channel, nullptr, &stalled);  // A listener sends nothing.
    // There is no Content-Length, so the end of the connection marks the end of the events.
    Write(
        fmt::format("HTTP/1.1 200 OK\r\n{}{}Content-Type: text/event-stream\r\nCache-Control: no-cache\r\n"
                    "Connection: close\r\n\r\n",
                    DateHeader(), kAllowOrigins));
    Write(first);
}

void Connection::SendEvents(const std::string& events, bool ended) {
    if (!_channel || !_stream) return;
    if (Waiting() > kLargestBacklog) return Close();
    Write(events);
    // Only noted here: what is still waiting goes out first, and FinishOutput then lingers.
    _closing = _closing || ended;
}

void Connection::Pump() {
    // Checked again after each request, because a dispatched one can set _busy or _closing, and
    // answers to requests sent in a row can pile up past kBackedUp.
    while (_channel && !_busy && !_closing && !_stream && Waiting() < kBackedUp) {
        evbuffer* input = bufferevent_get_input(_channel);
        // With 10 KiB left over from before, at most 54 KiB more are moved, so _input never grows
        // past kParsedAtOnce here.
        const size_t room = kParsedAtOnce - std::min(kParsedAtOnce, _input.size());
        const size_t moved = std::min(room, evbuffer_get_length(input));
        const size_t held = _input.size();
        _input.resize(held + moved);
        evbuffer_remove(input, _input.data() + held, moved);

        const RequestParser::Progress progress = _parser.Feed(_input);
        if (_parser.TakeContinue()) Write("HTTP/1.1 100 Continue\r\n\r\n");
        if (progress == RequestParser::Progress::Failed) return Refuse(_parser.Failure());
        if (progress == RequestParser::Progress::Ready) {
            Dispatch(_parser.Take());
        } else if (moved == 0) {
            // Neither new bytes nor a whole request: OnRead will call again when more arrives.
            break;
        }
    }
    if (_input.empty()) _input.shrink_to_fit();
    WatchRequestTime();
}

void Connection::Dispatch(IncomingRequest incoming) {
    _keepAlive = incoming.keepAlive;
    _lastActive = Now();
    const std::string& method = incoming.request.method;
    if ((method == "GET" || method == "OPTIONS") && !incoming.wantsEvents) {
        return Answer(_loop.Reader().Handle(incoming.request));
    }
    // The writer gets the loop and the id, not a pointer, so the connection may be gone by the
    // time the answer is ready.
    _busy = true;
    _loop.TheWriter().Submit(std::move(incoming.request), incoming.wantsEvents, _loop, _id);
}

// After a failed request nobody can tell where the next one starts, so the rest of the input is
// dropped and the connection closes after the answer.
void Connection::Refuse(const Refusal& refusal) {
    _keepAlive = false;
    _input.clear();
    Answer(refusal.ToResponse());
}

void Connection::Write(const std::string& text) {
    bufferevent_write(_channel, text.data(), text.size());
}

// libevent sends straight from the string without copying it. The string therefore lives on the
// heap until the release callback deletes it, which happens once the buffer is done with it.
void Connection::Hand(std::string text) {
    if (text.empty()) return;
    auto* held = new std::string(std::move(text));
    const auto release = [](const void*, size_t, void* held) { delete static_cast<std::string*>(held); };
    evbuffer_add_reference(bufferevent_get_output(_channel), held->data(), held->size(), release, held);
}

// Called whenever all that waited has been written.
void Connection::FinishOutput() {
    if (_closing) return Linger();
    Pump();
}

// Ends only the sending side and goes on discarding input: closing a socket with unread data can
// reset the connection and cost the client the answer. The request timer is used again for the
// wait, and OnDeadline tells the two uses apart by _lingering.
void Connection::Linger() {
    if (_lingering) return;
    _lingering = true;
    _stream.reset();
    shutdown(bufferevent_getfd(_channel), SHUT_WR);
    evbuffer_drain(bufferevent_get_input(_channel), SIZE_MAX);
    event_del(_deadline);
    evtimer_add(_deadline, &kLingering);
}

void Connection::Close() {
    Shut();
    _loop.Drop(_id);
}

size_t Connection::Held() const {
    if (!_channel) return 0;
    return evbuffer_get_length(bufferevent_get_input(_channel)) + _input.size() + Waiting();
}

size_t Connection::Waiting() const {
    return _channel ? evbuffer_get_length(bufferevent_get_output(_channel)) : 0;
}

// The timer starts when a request begins and is not extended as more of it arrives, so a request
// sent byte by byte still runs out of time. It is off while the writer works and between requests,
// where the idle timeout applies.
void Connection::WatchRequestTime() {
    if (!_channel || _lingering) return;
    const bool started = _parser.Started() && !_busy;
    if (started && !_deadlineSet) {
        const timeval limit = Seconds(_loop.TheLimits().requestSeconds);
        evtimer_add(_deadline, &limit);
    } else if (!started && _deadlineSet) {
        event_del(_deadline);
    }
    _deadlineSet = started;
}

void Connection::OnRead(bufferevent*, void* self) {
    auto& connection = *static_cast<Connection*>(self);
    connection._lastActive = Now();
    // Nothing more is parsed in these states, but the input must be drained, or it would fill up
    // to the watermark and stop the reading.
    if (connection._lingering || connection._stream) {
        evbuffer_drain(bufferevent_get_input(connection._channel), SIZE_MAX);
        return;
    }
    connection.Pump();
}

void Connection::OnWritten(bufferevent*, void* self) {
    static_cast<Connection*>(self)->FinishOutput();
}

void Connection::OnEvent(bufferevent*, short what, void* self) {
    auto& connection = *static_cast<Connection*>(self);
    // A client that has sent all it will may still wait for the answer.
    if ((what & BEV_EVENT_EOF) && !(what & BEV_EVENT_ERROR) && !connection._lingering &&
        (connection._busy || connection.Waiting() > 0)) {
        // The connection stays open for the pending answer, and FinishOutput ends it once that is
        // written.
        connection._closing = true;
        return;
    }
    connection.Close();
}

void Connection::OnDeadline(int, short, void* self) {
    auto& connection = *static_cast<Connection*>(self);
    // A timer that has fired is no longer pending, so WatchRequestTime must be free to set it
    // again.
    connection._deadlineSet = false;
    if (connection._lingering) return connection.Close();
    connection.Refuse(Refusal(Status::TimedOut, "The request took too long"));
}

}  // namespace Backend
