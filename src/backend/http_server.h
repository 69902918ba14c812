// Puts a Server on the network. One thread serves everyone, so requests never overlap.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/server.h"

struct event;
struct event_base;
struct evhttp;
struct evhttp_connection;
struct evhttp_request;

namespace Backend {

class HttpServer {
public:
    // Port 0 picks a free one. Throws when the address cannot be listened on.
    HttpServer(Server& server, const std::string& address, int port);
    ~HttpServer();

    const std::string& Url() const { return _url; }

    // Serves until the process is interrupted or told to terminate.
    void Run();

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void Serve(evhttp_request* exchange);
    void StartStream(evhttp_request* exchange, std::shared_ptr<EventStream> stream);
    void Flush(evhttp_request* exchange, EventStream& stream);

    struct OpenStream {
        evhttp_request* exchange;
        std::shared_ptr<EventStream> events;
    };

    Server& _server;
    std::string _url;
    std::map<evhttp_connection*, OpenStream> _streams;
    Owned<event_base> _loop;
    Owned<evhttp> _http;  // Last, because closing its connections still reaches for the members above.
};

}  // namespace Backend
