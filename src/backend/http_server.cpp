/*
 * Binds the port, builds one writer and one loop for each thread, and runs them until SIGINT or
 * SIGTERM. The first socket settles the port, which the URL and the other sockets then take from
 * it. Every loop holds a reference to the writer, so the writer is built and started before the
 * loops and destroyed after them.
 */
#include "backend/http_server.h"

#include <csignal>
#include <filesystem>
#include <thread>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "backend/database/read_cache.h"
#include "backend/http/loop.h"
#include "backend/http/writer.h"

namespace Backend {
namespace {

constexpr int kBacklog = 1024;
constexpr size_t kSpareHandles = 64;  // For the database's files and the odd pipe.

int Listen(const std::string& address, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, port));
    }
    const int socket =
        ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, found->ai_protocol);
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    // Has to be set before bind, or the second socket on the same port would be refused as in use.
    setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));  // A socket for each loop, shared fairly.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));  // Connections inherit it.
    const bool listening =
        socket >= 0 && bind(socket, found->ai_addr, found->ai_addrlen) == 0 && listen(socket, kBacklog) == 0;
    freeaddrinfo(found);
    if (!listening) {
        if (socket >= 0) close(socket);
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, port));
    }
    return socket;
}

std::string UrlOf(int socket, const std::string& address) {
    sockaddr_in6 local{};  // The port is at the same place in both kinds of address.
    socklen_t size = sizeof(local);
    getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size);
    const std::string host = local.sin6_family == AF_INET6 ? "[" + address + "]" : address;
    return fmt::format("http://{}:{}", host, ntohs(local.sin6_port));
}

// Every file handle the process may open, but for those it has and some to spare.
size_t HandlesLeft() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    const auto open = static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                        std::filesystem::directory_iterator()));
    const size_t used = open + kSpareHandles;
    // With a limit of 4096 and 20 handles open, 84 are set aside and 4012 are left. The comparison
    // keeps the unsigned subtraction from wrapping.
    return limit.rlim_cur > used ? limit.rlim_cur - used : 1;
}

// Those the process may run on, which may be fewer than the machine has.
size_t CoresAllowed() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0)
        return std::max(1u, std::thread::hardware_concurrency());
    return std::max(1, CPU_COUNT(&cores));
}

}  // namespace

HttpServer::HttpServer(ServerOptions options, const HttpOptions& http) {
    // Set before the writer and the loops are given the options, or they would not share it.
    options.readCache = std::make_shared<ReadCache>();
    _writer = std::make_unique<Writer>(options);
    _listeners.push_back(Listen(http.address, http.port));
    _url = UrlOf(_listeners[0], http.address);

    const size_t threads = http.threads > 0 ? http.threads : CoresAllowed();
    // A timeout of 60 leaves 30 seconds for a request; a timeout of 1 would halve to 0, so it is
    // raised to 1.
    const Limits limits = {.idleSeconds = http.timeoutSeconds,
                           .requestSeconds = std::max(1, http.timeoutSeconds / 2),
                           .stalledSeconds = http.timeoutSeconds};
    // For port 0 the system has picked one by now; asking for 0 again would put each loop on a
    // different port.
    const int port = std::stoi(_url.substr(_url.rfind(':') + 1));
    for (size_t i = 0; i < threads; ++i) {
        if (i > 0) _listeners.push_back(Listen(http.address, port));
        _loops.push_back(std::make_unique<Loop>(options, *_writer, _listeners[i], limits));
    }
    // Counted once the sockets and loops exist, so that the handles they hold are not offered to
    // connections.
    _connectionLimit = http.connections > 0 ? http.connections : std::min<size_t>(HandlesLeft(), 100'000);
    for (auto& loop : _loops) loop->SetConnectionLimit(std::max<size_t>(1, _connectionLimit / threads));
}

HttpServer::~HttpServer() {
    for (auto& loop : _loops) loop->Stop();
    _writer->Stop();
    _loops.clear();
    _writer.reset();
    for (const int listener : _listeners) close(listener);
}

void HttpServer::Run() {
    // Writing to a connection that its client has closed then returns an error rather than ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // A signal has to be blocked for sigwait to receive it; its default action would end the
    // process before the writer answers what it holds.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);  // The threads started below inherit it.
    _writer->Start();
    for (auto& loop : _loops) loop->Start();
    int signal = 0;
    sigwait(&stops, &signal);
    for (auto& loop : _loops) loop->Stop();
    _writer->Stop();
}

}  // namespace Backend
