// Puts the backend on the network. Reads are served on every core, each thread with its own connection to the
// database and one cache shared by all; writes go to one thread, which commits together those that wait.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/server.h"

namespace Backend {

class Loop;
class Writer;

struct HttpOptions {
    std::string address = "127.0.0.1";
    int port = 0;         // 0 picks a free one.
    int threads = 0;      // 0: one for each core.
    int connections = 0;  // At once; 0: as many as the process's file handles allow.
    // How long a connection may wait without a request, or with answers that its client does not take.
    int timeoutSeconds = 60;
};

class HttpServer {
public:
    // Throws when the data folder cannot be used or the address cannot be listened on.
    HttpServer(ServerOptions options, const HttpOptions& http);
    ~HttpServer();

    const std::string& Url() const { return _url; }
    size_t ConnectionLimit() const { return _connectionLimit; }

    // Serves until the process is interrupted or told to terminate.
    void Run();

private:
    std::vector<int> _listeners;
    std::string _url;
    size_t _connectionLimit = 0;
    std::unique_ptr<Writer> _writer;
    std::vector<std::unique_ptr<Loop>> _loops;
};

}  // namespace Backend
