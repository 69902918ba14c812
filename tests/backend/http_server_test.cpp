// The stand-alone backend against clients that hold on to what it has: idle, slow, never reading, more than
// it has file handles for. A real player is still answered, and the server neither spins nor grows.
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "backend/backend_process.h"

namespace {

using namespace std::chrono_literals;

// The token keys: an answer that needs no token and reads nothing.
const std::string kKeys = "/service_accounts/v1/jwk/securetoken@system.gserviceaccount.com";

class Socket {
public:
    explicit Socket(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const timeval wait = {.tv_sec = 5};
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            throw std::runtime_error("Cannot connect");
        }
    }
    ~Socket() { close(_socket); }
    Socket(const Socket&) = delete;

    void Send(const std::string& bytes) { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What of the bytes it took without waiting.
    size_t Offer(std::string_view bytes) {
        const ssize_t taken = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return taken > 0 ? size_t(taken) : 0;
    }

    // Reads one answer: its status, or 0 when none came in time.
    int Status(std::string* body = nullptr) {
        size_t headEnd;
        while ((headEnd = _input.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive()) return 0;
        }
        const size_t lengthAt = _input.find("Content-Length: ");
        const size_t length = lengthAt < headEnd ? std::stoul(_input.substr(lengthAt + 16)) : 0;
        while (_input.size() < headEnd + 4 + length) {
            if (!Receive()) return 0;
        }
        if (body) *body = _input.substr(headEnd + 4, length);
        const int status = std::atoi(_input.c_str() + 9);
        _input.erase(0, headEnd + 4 + length);
        return status;
    }

private:
    bool Receive() {
        char chunk[64 << 10];
        const ssize_t count = recv(_socket, chunk, sizeof(chunk), 0);
        if (count > 0) _input.append(chunk, count);
        return count > 0;
    }

    int _socket;
    std::string _input;
};

std::string Request(const std::string& method, const std::string& target, const std::string& body = "") {
    return fmt::format("{} {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", method, target,
                       body.size(), body);
}

// One request on a connection of its own.
int Ask(int port, const std::string& request, std::string* body = nullptr) {
    Socket socket(port);
    socket.Send(request);
    return socket.Status(body);
}

// A number from the process's status file, such as its resident memory in kB.
long StatusField(pid_t process, const std::string& field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

double CpuSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    long user, system;
    fields >> user >> system;
    return double(user + system) / sysconf(_SC_CLK_TCK);
}

size_t OpenFiles(pid_t process) {
    const auto folder = std::filesystem::path("/proc") / std::to_string(process) / "fd";
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

size_t LineCount(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::count(std::istreambuf_iterator<char>(in), {}, '\n');
}

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<BackendProcess> server;
    std::string auth, bigNode;

    Fixture(const std::string& name, BackendOptions options) {
        folder = std::filesystem::path(testing::TempDir()) / ("stackmoor-http-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        options.log = folder / "log";
        options.rules =
            WriteOpenRules(folder / "rules");  // The server is under test here, not the game's rules.
        server = std::make_unique<BackendProcess>(folder / "data", options);
        std::string session;
        EXPECT_EQ(Ask(Port(), Request("POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "{}"),
                      &session),
                  200);
        const size_t start = session.find("\"idToken\":\"") + 11;
        auth = "?auth=" + session.substr(start, session.find('"', start) - start);
        bigNode = "/big.json" + auth;
        EXPECT_EQ(Ask(Port(), Request("PUT", bigNode, '"' + std::string(900'000, 'b') + '"')), 200);
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    int Port() const { return server->Port(); }
};

using Sockets = std::vector<std::unique_ptr<Socket>>;

Sockets Open(int port, int count, const std::string& bytes) {
    Sockets sockets;
    for (int i = 0; i < count; ++i) {
        sockets.push_back(std::make_unique<Socket>(port));
        if (!bytes.empty()) sockets.back()->Send(bytes);
    }
    return sockets;
}

TEST(HttpServer, AbusiveClientsNeitherHoldUpAPlayerNorGrowTheServer) {
    std::string pipelined;
    const struct {
        const char* name;
        BackendOptions options;
        int clients;
        std::string sent;  // With "{big}" for the big node's address.
    } cases[] = {
        {"idle-beyond-handles", {.fileLimit = 1024}, 1100, ""},
        {"limit-above-handles", {.arguments = {"--connections", "1000"}, .fileLimit = 256}, 300, ""},
        {"slow-headers", {}, 200, "GET /slow.json HTTP/1.1\r\nHost: x\r\nX-Slow: aaaa"},
        {"slow-bodies", {}, 200, "PUT /slow.json HTTP/1.1\r\nContent-Length: 100000\r\n\r\n\"aaaa"},
        {"never-reading", {}, 100, "{big}"},
    };
    for (const auto& abuse : cases) {
        SCOPED_TRACE(abuse.name);
        const Fixture fixture(abuse.name, abuse.options);
        std::string sent = abuse.sent;
        if (sent == "{big}") {
            sent.clear();
            for (int i = 0; i < 20; ++i) sent += Request("GET", fixture.bigNode);
        }
        const Sockets abusers = Open(fixture.Port(), abuse.clients, sent);
        std::this_thread::sleep_for(500ms);

        const pid_t id = fixture.server->Id();
        const double cpuBefore = CpuSeconds(id);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(Ask(fixture.Port(), Request("GET", kKeys)), 200);
        std::string big;
        EXPECT_EQ(Ask(fixture.Port(), Request("GET", fixture.bigNode), &big), 200);
        EXPECT_EQ(big.size(), 900'002u);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);  // A millisecond or two when all is well.
        std::this_thread::sleep_for(1s);
        EXPECT_LT(CpuSeconds(id) - cpuBefore, 0.5) << "It spins";
        EXPECT_LT(StatusField(id, "VmRSS"), 400'000) << "kB";
        EXPECT_LE(LineCount(fixture.folder / "log"), 1u);
        EXPECT_TRUE(fixture.server->Stop());
    }
}

// Sends the request on every socket over and over, reading nothing, until the server takes no more.
void Flood(const Sockets& sockets, const std::string& request) {
    std::string many;
    while (many.size() < (1 << 20)) many += request;
    std::vector<size_t> sent(sockets.size());
    for (int stillRounds = 0; stillRounds < 10;) {
        bool taken = false;
        for (size_t i = 0; i < sockets.size(); ++i) {
            const size_t taking = sockets[i]->Offer(std::string_view(many).substr(sent[i] % many.size()));
            sent[i] += taking;
            taken = taken || taking > 0;
        }
        stillRounds = taken ? 0 : stillRounds + 1;
        std::this_thread::sleep_for(100ms);
    }
}

// A client that sends request after request and never reads holds 64 KB of answers and 256 KB of requests,
// and what it held goes back to the system once it has gone.
TEST(HttpServer, NonReadersHoldTheirShareOfMemoryAndGiveItBack) {
    const Fixture fixture("memory", {});
    const pid_t id = fixture.server->Id();
    std::this_thread::sleep_for(200ms);
    const long before = StatusField(id, "VmRSS");
    constexpr int kClients = 200;
    long held = 0;
    {
        const Sockets nonReaders = Open(fixture.Port(), kClients, "");
        Flood(nonReaders, Request("GET", kKeys));
        held = StatusField(id, "VmRSS") - before;
        EXPECT_GT(held / kClients, 200) << "kB each: the clients did not fill what they may hold";
        EXPECT_LT(held / kClients, 360) << "kB each: 320, and a few for the connection itself";
    }
    const auto kept = [&] { return StatusField(id, "VmRSS") - before; };
    for (const auto giveUp = std::chrono::steady_clock::now() + 5s;
         kept() > held / 4 && std::chrono::steady_clock::now() < giveUp;) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(kept(), held / 4) << "kB kept after the clients went, of " << held;
}

TEST(HttpServer, ConnectionsThatTakeNothingAreClosedAfterTheTimeout) {
    const Fixture fixture("timeout", {.arguments = {"--timeout", "2"}});
    std::this_thread::sleep_for(200ms);  // For the fixture's own connections to close.
    const size_t before = OpenFiles(fixture.server->Id());
    std::string pipelined;
    for (int i = 0; i < 20; ++i) pipelined += Request("GET", fixture.bigNode);
    const Sockets idle = Open(fixture.Port(), 50, ""), neverReading = Open(fixture.Port(), 50, pipelined),
                  slow = Open(fixture.Port(), 50, "GET /slow.json HTTP/1.1\r\n");
    std::this_thread::sleep_for(500ms);
    EXPECT_GE(OpenFiles(fixture.server->Id()), before + 150);
    for (const auto giveUp = std::chrono::steady_clock::now() + 20s;
         OpenFiles(fixture.server->Id()) > before && std::chrono::steady_clock::now() < giveUp;) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LE(OpenFiles(fixture.server->Id()), before);
    EXPECT_EQ(Ask(fixture.Port(), Request("GET", kKeys)), 200);
}

// Readers on every thread share the cache while the writes go on: an answer never misses a write that was
// acknowledged before it was asked for.
TEST(HttpServer, AReadAfterAnAcknowledgedWriteSeesIt) {
    const Fixture fixture("fresh", {});
    const std::string query = "/fresh.json" + fixture.auth + "&orderBy=%22n%22&limitToLast=20";
    std::atomic<int> stale = 0, failed = 0;
    std::vector<std::thread> players;
    for (int player = 0; player < 8; ++player) {
        players.emplace_back([&, player] {
            Socket writer(fixture.Port()), reader(fixture.Port());
            for (int n = 1; n <= 150; ++n) {
                writer.Send(Request("PUT", fmt::format("/fresh/p{}.json{}", player, fixture.auth),
                                    fmt::format(R"({{"n":{}}})", n)));
                if (writer.Status() != 200) return void(++failed);
                std::string whole, top;
                reader.Send(Request("GET", "/fresh.json" + fixture.auth));
                reader.Send(Request("GET", query));
                if (reader.Status(&whole) != 200 || reader.Status(&top) != 200) return void(++failed);
                const std::string mine = fmt::format(R"("p{}":{{"n":{}}})", player, n);
                stale += whole.find(mine) == std::string::npos;
                stale += top.find(mine) == std::string::npos;
            }
        });
    }
    for (auto& player : players) player.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(stale, 0);
}

// The port is this server's alone: a second one on the same port would take a share of its connections.
TEST(HttpServer, ASecondServerCannotListenOnTheSamePort) {
    const Fixture fixture("port", {});
    const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("stackmoor-backend");
    const int status =
        std::system(fmt::format("timeout 10 {} --data {} --port {} >/dev/null 2>&1", program.string(),
                                (fixture.folder / "second").string(), fixture.Port())
                        .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
