#include "backend/http_server.h"

#include <csignal>

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

namespace Backend {
namespace {

constexpr size_t kLargestHeaders = 16 << 10;
constexpr size_t kLargestBacklog = 16 << 20;
constexpr int kIdleSeconds = 60;
constexpr timeval kKeepAlivePeriod = {.tv_sec = 15};

std::string Header(evhttp_request* exchange, const char* name) {
    const char* value = evhttp_find_header(evhttp_request_get_input_headers(exchange), name);
    return value ? value : "";
}

const char* MethodName(evhttp_cmd_type method) {
    switch (method) {
        case EVHTTP_REQ_GET: return "GET";
        case EVHTTP_REQ_PUT: return "PUT";
        case EVHTTP_REQ_POST: return "POST";
        case EVHTTP_REQ_PATCH: return "PATCH";
        case EVHTTP_REQ_DELETE: return "DELETE";
        case EVHTTP_REQ_OPTIONS: return "OPTIONS";
        default: return "";
    }
}

Request ReadRequest(evhttp_request* exchange) {
    evbuffer* input = evhttp_request_get_input_buffer(exchange);
    std::string body(evbuffer_get_length(input), '\0');
    evbuffer_remove(input, body.data(), body.size());
    return {.method = MethodName(evhttp_request_get_command(exchange)),
            .target = evhttp_request_get_uri(exchange),
            .body = std::move(body),
            .wantsEtag = Header(exchange, "X-Firebase-ETag") == "true",
            .ifMatch = Header(exchange, "if-match"),
            .authorization = Header(exchange, "Authorization"),
            .methodOverride = Header(exchange, "X-HTTP-Method-Override")};
}

// Pages of any origin may call the backend: every request carries its own token.
void AllowOrigins(evkeyvalq* headers) {
    evhttp_add_header(headers, "Access-Control-Allow-Origin", "*");
    evhttp_add_header(headers, "Access-Control-Allow-Methods", "GET, PUT, POST, PATCH, DELETE, OPTIONS");
    evhttp_add_header(headers, "Access-Control-Allow-Headers",
                      "Authorization, Content-Type, X-Firebase-ETag, If-Match, X-HTTP-Method-Override");
    evhttp_add_header(headers, "Access-Control-Expose-Headers", "ETag");
    evhttp_add_header(headers, "Access-Control-Max-Age", "3600");
}

void Reply(evhttp_request* exchange, const Response& response) {
    evkeyvalq* headers = evhttp_request_get_output_headers(exchange);
    AllowOrigins(headers);
    if (response.status != Status::NoContent)
        evhttp_add_header(headers, "Content-Type", "application/json; charset=utf-8");
    if (!response.etag.empty()) evhttp_add_header(headers, "ETag", response.etag.c_str());
    evbuffer_add(evhttp_request_get_output_buffer(exchange), response.body.data(), response.body.size());
    evhttp_send_reply(exchange, static_cast<int>(response.status), nullptr, nullptr);
}

}  // namespace

HttpServer::HttpServer(Server& server, const std::string& address, int port)
    : _server(server), _loop(event_base_new(), event_base_free), _http(evhttp_new(_loop.get()), evhttp_free) {
    evhttp* http = _http.get();
    evhttp_set_allowed_methods(http, EVHTTP_REQ_GET | EVHTTP_REQ_PUT | EVHTTP_REQ_POST | EVHTTP_REQ_PATCH |
                                         EVHTTP_REQ_DELETE | EVHTTP_REQ_OPTIONS);
    evhttp_set_max_body_size(http, kLargestBody);
    evhttp_set_max_headers_size(http, kLargestHeaders);
    evhttp_set_flags(http,
                     EVHTTP_SERVER_LINGERING_CLOSE);  // Lets the sender of a huge body read the refusal.
    evhttp_set_timeout(http, kIdleSeconds);
    evhttp_set_gencb(
        http, [](evhttp_request* exchange, void* self) { static_cast<HttpServer*>(self)->Serve(exchange); },
        this);

    evhttp_bound_socket* bound = evhttp_bind_socket_with_handle(http, address.c_str(), port);
    if (!bound) throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, port));
    const int socket = evhttp_bound_socket_get_fd(bound);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));  // Connections inherit it.

    sockaddr_in6 local{};  // The port is at the same place in both kinds of address.
    socklen_t size = sizeof(local);
    getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size);
    const std::string host = local.sin6_family == AF_INET6 ? "[" + address + "]" : address;
    _url = fmt::format("http://{}:{}", host, ntohs(local.sin6_port));
}

HttpServer::~HttpServer() = default;

void HttpServer::Run() {
    std::signal(SIGPIPE, SIG_IGN);
    const auto stop = [](int, short, void* loop) { event_base_loopbreak(static_cast<event_base*>(loop)); };
    const auto keepAlive = [](int, short, void* server) { static_cast<Server*>(server)->KeepAlive(); };
    const Owned<event> interrupt(evsignal_new(_loop.get(), SIGINT, stop, _loop.get()), event_free);
    const Owned<event> terminate(evsignal_new(_loop.get(), SIGTERM, stop, _loop.get()), event_free);
    const Owned<event> timer(event_new(_loop.get(), -1, EV_PERSIST, keepAlive, &_server), event_free);
    event_add(interrupt.get(), nullptr);
    event_add(terminate.get(), nullptr);
    event_add(timer.get(), &kKeepAlivePeriod);
    event_base_dispatch(_loop.get());
}

void HttpServer::Serve(evhttp_request* exchange) {
    const Request request = ReadRequest(exchange);
    if (request.method != "GET" ||
        Header(exchange, "Accept").find("text/event-stream") == std::string::npos) {
        return Reply(exchange, _server.Handle(request));
    }
    Response refusal;
    auto stream = _server.Listen(request, refusal);
    stream ? StartStream(exchange, std::move(stream)) : Reply(exchange, refusal);
}

void HttpServer::StartStream(evhttp_request* exchange, std::shared_ptr<EventStream> stream) {
    evhttp_connection* connection = evhttp_request_get_connection(exchange);
    _streams[connection] = {exchange, stream};
    const auto onClosed = [](evhttp_connection* closed, void* self) {
        const auto open = static_cast<HttpServer*>(self)->_streams.extract(closed);
        // An unfinished reply whose client has gone is cut off from its connection, and is ours to free.
        if (open && !evhttp_request_get_connection(open.mapped().exchange)) {
            evhttp_request_free(open.mapped().exchange);
        }
    };
    evhttp_connection_set_closecb(connection, onClosed, this);

    // A listener never sends anything, so only a stalled write may time it out.
    const timeval idle = {.tv_sec = kIdleSeconds};
    bufferevent_set_timeouts(evhttp_connection_get_bufferevent(connection), nullptr, &idle);
    evkeyvalq* headers = evhttp_request_get_output_headers(exchange);
    AllowOrigins(headers);
    evhttp_add_header(headers, "Content-Type", "text/event-stream");
    evhttp_add_header(headers, "Connection", "close");
    evhttp_send_reply_start(exchange, HTTP_OK, nullptr);
    stream->onAppended = [this, exchange, &events = *stream] { Flush(exchange, events); };
    Flush(exchange, *stream);
}

void HttpServer::Flush(evhttp_request* exchange, EventStream& stream) {
    evhttp_connection* connection = evhttp_request_get_connection(exchange);
    const size_t backlog =
        evbuffer_get_length(bufferevent_get_output(evhttp_connection_get_bufferevent(connection)));
    const Owned<evbuffer> chunk(evbuffer_new(), evbuffer_free);
    evbuffer_add(chunk.get(), stream.unsent.data(), stream.unsent.size());
    stream.unsent.clear();
    evhttp_send_reply_chunk(exchange, chunk.get());
    if (stream.ended || backlog > kLargestBacklog) {
        _streams.erase(connection);
        evhttp_send_reply_end(exchange);
    }
}

}  // namespace Backend
