// stackmoor-backend-load: plays many clients at once against a stand-alone backend on this machine, and says
// how fast it answered and whether anything it acknowledged was lost.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/base/value.h"
#include "backend/server.h"

namespace {

using Clock = std::chrono::steady_clock;
using Backend::Value;

// The prefix a --url must have. PortOf cuts it off and reads the port from what is left.
constexpr std::string_view kLocalUrl = "http://127.0.0.1:";
// Prepare draws its levels from 1 to this.
constexpr int kHighestLevel = 5000;
// Writes counts up to this level and then goes on from 1.
constexpr int kLastLevel = 6000;

struct Reply {
    int status = 0;
    std::string body;
};

// One keep-alive connection, one request at a time.
class Client {
public:
    explicit Client(int port) : _port(port) {}
    ~Client() { Disconnect(); }

    // Nothing when the connection failed; the next call connects again.
    std::optional<Reply> Send(std::string_view method, const std::string& target,
                              const std::string& body = {}) {
        // Connects only when there is no open socket, so a call after a failure or after an
        // announced close starts a fresh connection by itself.
        if (_socket < 0 && !Connect()) return std::nullopt;
        const std::string request =
            fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", method, target,
                        body.size(), body);
        // MSG_NOSIGNAL makes a send to a closed connection return an error; without it SIGPIPE
        // would end the whole program. The socket blocks, so a short count is treated as a failed
        // connection too.
        if (send(_socket, request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request)) return Fail();
        size_t headEnd;
        // The head may come in several pieces, so this reads on until the blank line that ends it
        // is in the input.
        while ((headEnd = _input.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive()) return Fail();
        }
        // The status starts at offset 9, after "HTTP/1.1 ", and atoi stops at the space behind it:
        // "HTTP/1.1 200 OK" gives 200.
        Reply reply{.status = std::atoi(_input.c_str() + 9)};
        const std::string head = _input.substr(0, headEnd);
        const size_t lengthAt = head.find("Content-Length: ");
        // 16 is the length of "Content-Length: ", and stoul stops at the line's end. A reply
        // without the header counts as one with an empty body.
        const size_t length = lengthAt == std::string::npos ? 0 : std::stoul(head.substr(lengthAt + 16));
        // The 4 is the blank line's "\r\n\r\n". With a head of 60 bytes and a body of 20, the
        // reply is complete at 84 bytes.
        while (_input.size() < headEnd + 4 + length) {
            if (!Receive()) return Fail();
        }
        reply.body = _input.substr(headEnd + 4, length);
        _input.erase(0, headEnd + 4 + length);
        // Comes after the body has been copied out, because Disconnect clears the input.
        if (head.find("Connection: close") != std::string::npos) Disconnect();
        return reply;
    }

private:
    bool Connect() {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(_port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        // Without TCP_NODELAY the kernel may hold back a small packet until an earlier one is
        // acknowledged, and that wait would show up in what is measured.
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return true;
        Disconnect();
        return false;
    }

    // Adds whatever has come to the input, blocking until there is something. A count of 0 means
    // that the server closed the connection, which is as final here as an error.
    bool Receive() {
        char chunk[64 << 10];
        const ssize_t count = recv(_socket, chunk, sizeof(chunk), 0);
        if (count <= 0) return false;
        _input.append(chunk, count);
        return true;
    }

    // Its result converts to an empty optional, so that Send can drop the connection and return in
    // one statement.
    std::nullopt_t Fail() {
        Disconnect();
        return std::nullopt;
    }

    // May be called again on a closed client. Clearing the input matters: half a reply left from
    // the old connection would be read as the start of the next one's.
    void Disconnect() {
        if (_socket >= 0) close(_socket);
        _socket = -1;
        _input.clear();
    }

    int _port;
    int _socket = -1;
    std::string _input;
};

int PortOf(const std::string& url) {
    if (!url.starts_with(kLocalUrl)) throw std::runtime_error("Only a backend on 127.0.0.1 is loaded");
    return std::stoi(url.substr(kLocalUrl.size()));
}

struct Player {
    std::string id;
    std::string token;
    int64_t level = 0;  // The last one acknowledged.
};

// Uses a connection of its own, closed on return. The new player's level stays 0, as nothing has
// been acknowledged yet.
Player SignUp(int port) {
    Client client(port);
    const auto reply = client.Send("POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "{}");
    if (!reply || reply->status != 200) throw std::runtime_error("Cannot sign up");
    const Value session = Value::parse(reply->body);
    return {session["localId"], session["idToken"]};
}

// Ordered by level, the last 100 entries are the highest ones. %22 is the quotation mark that the
// query needs around the key.
std::string TopUrl(const std::string& token) {
    return "/leaderboard.json?orderBy=%22Level%22&limitToLast=100&auth=" + token;
}

std::string EntryUrl(const Player& player) {
    return fmt::format("/leaderboard/{}.json?auth={}", player.id, player.token);
}

// Latencies in milliseconds.
void Report(std::string_view what, int connections, double seconds, std::vector<double> latencies,
            int failures) {
    // The percentiles below are read by position, so the order has to be there first. The list is
    // the function's own copy.
    std::ranges::sort(latencies);
    // The share of the count, cut to a whole index: of 200 latencies, 0.99 reads index 198. The
    // cap keeps a share of 1 inside the list, and an empty list gives 0.
    const auto at = [&](double share) {
        return latencies.empty()
                   ? 0.0
                   : latencies[std::min(latencies.size() - 1, size_t(share * latencies.size()))];
    };
    // "done" and "per_second" count accepted answers only, since a refused or broken exchange
    // leaves no latency and is counted under "failures".
    fmt::print(
        "{} connections={} seconds={:.1f} done={} per_second={:.0f} p50_ms={:.2f} p99_ms={:.2f} "
        "failures={}\n",
        what, connections, seconds, latencies.size(), latencies.size() / seconds, at(0.5), at(0.99),
        failures);
}

struct Exchange {
    std::string method, target, body;
};

// The same request form as Client::Send writes, but as text, so that a non-blocking socket can
// send it in parts.
std::string Text(const Exchange& exchange) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", exchange.method,
                       exchange.target, exchange.body.size(), exchange.body);
}

// The reply at the front of the input, which it removes; nothing while it has not all come.
std::optional<Reply> TakeReply(std::string& input, bool& closes) {
    const size_t headEnd = input.find("\r\n\r\n");
    // Until the reply is complete the input stays untouched, so the caller can append more bytes
    // and call again.
    if (headEnd == std::string::npos) return std::nullopt;
    const std::string_view head(input.data(), headEnd);
    const size_t lengthAt = head.find("Content-Length: ");
    // The position found in the head holds for the input as well, because the head is a view of
    // its beginning.
    const size_t length = lengthAt == std::string::npos ? 0 : std::stoul(input.substr(lengthAt + 16));
    if (input.size() < headEnd + 4 + length) return std::nullopt;
    // Has to be read before the erase below, which moves the bytes that the view looks at.
    closes = head.find("Connection: close") != std::string::npos;
    Reply reply{.status = std::atoi(input.c_str() + 9), .body = input.substr(headEnd + 4, length)};
    input.erase(0, headEnd + 4 + length);
    return reply;
}

// Many connections on a few threads: each connection asks its next question as soon as it has its answer.
class Driver {
public:
    using Ask = std::function<Exchange(int connection)>;
    using Judge = std::function<bool(int connection, const Reply&)>;

    // Every thread should have a connection to serve; main lowers the thread count to the number
    // of connections for that.
    Driver(int port, int connections, int threads)
        : _port(port), _connections(connections), _threads(threads) {}

    // Blocks until all threads are done, so callers may pass lambdas that refer to their own
    // locals. `ask` and `judge` are called from several threads at once, but one connection's
    // calls come from one thread, so state kept per connection needs no lock.
    void Run(std::string_view what, double seconds, const Ask& ask, const Judge& judge) {
        const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                              std::chrono::duration<double>(seconds));
        // One list per thread, all made before the first thread starts: nobody shares a list, and
        // the references handed out stay valid.
        std::vector<std::vector<double>> latencies(_threads);
        std::atomic<int> failures = 0;
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        for (int t = 0; t < _threads; ++t) {
            threads.emplace_back([&, t] { Serve(t, deadline, ask, judge, latencies[t], failures); });
        }
        for (auto& thread : threads) thread.join();
        std::vector<double> all;
        for (const auto& some : latencies) all.insert(all.end(), some.begin(), some.end());
        // The time really taken, up to after the join, rather than the time asked for: threads
        // notice the deadline only between rounds.
        Report(what, _connections, std::chrono::duration<double>(Clock::now() - start).count(),
               std::move(all), failures);
    }

private:
    // Epoll keeps a pointer to each of these, so the vector that holds them must not grow once
    // sockets are registered. `output` is the part of the request not sent yet, and a socket of -1
    // means that a connection is due at `retryAt`.
    struct Conversation {
        int id;
        int socket = -1;
        std::string output, input;
        Clock::time_point asked, retryAt;
    };

    void Serve(int thread, Clock::time_point deadline, const Ask& ask, const Judge& judge,
               std::vector<double>& latencies, std::atomic<int>& failures) {
        const int poll = epoll_create1(EPOLL_CLOEXEC);
        std::vector<Conversation> conversations;
        // Deals the connections out in strides: with 8 connections on 4 threads, thread 1 serves 1
        // and 5.
        for (int i = thread; i < _connections; i += _threads) conversations.push_back({.id = i});
        // Closing the socket also takes it out of epoll. The pause of 20 ms keeps the loop from
        // spinning on reconnects while the server is down.
        const auto fail = [&](Conversation& conversation) {
            close(conversation.socket);
            conversation.socket = -1;
            conversation.retryAt = Clock::now() + std::chrono::milliseconds(20);
            ++failures;
        };
        // Sends what the socket takes and keeps the rest. EPOLLOUT is watched only while something
        // is left, because an idle socket is nearly always writable and would wake the loop
        // without end.
        const auto send = [&](Conversation& conversation) {
            const ssize_t sent = ::send(conversation.socket, conversation.output.data(),
                                        conversation.output.size(), MSG_NOSIGNAL);
            if (sent > 0) conversation.output.erase(0, sent);
            epoll_event watch{.events = EPOLLIN | (conversation.output.empty() ? 0u : EPOLLOUT),
                              .data = {.ptr = &conversation}};
            epoll_ctl(poll, EPOLL_CTL_MOD, conversation.socket, &watch);
        };
        // Called once the last answer has come in, so there is nothing unsent to overwrite. The
        // clock starts before the send, which makes sending part of the latency.
        const auto next = [&](Conversation& conversation) {
            conversation.output = Text(ask(conversation.id));
            conversation.asked = Clock::now();
            send(conversation);
        };
        // A question still open at the deadline counts neither as done nor as failed.
        while (Clock::now() < deadline) {
            for (Conversation& conversation : conversations) {
                if (conversation.socket >= 0 || Clock::now() < conversation.retryAt) continue;
                conversation.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                const int on = 1;
                setsockopt(conversation.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
                sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(_port)};
                address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                // Returns before the connection stands. EPOLLOUT reports that it does, and
                // EPOLLERR or EPOLLHUP that it failed, so the request is only laid ready here and
                // goes out in the event loop.
                connect(conversation.socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
                epoll_event watch{.events = EPOLLIN | EPOLLOUT, .data = {.ptr = &conversation}};
                epoll_ctl(poll, EPOLL_CTL_ADD, conversation.socket, &watch);
                // Drops what a broken connection left behind, such as half a reply.
                conversation.input.clear();
                conversation.output = Text(ask(conversation.id));
                // The first latency on a connection therefore includes connecting.
                conversation.asked = Clock::now();
            }
            epoll_event events[256];
            // Waits 10 ms at most, so that the deadline and due reconnects are looked at even when
            // no socket has news.
            const int count = epoll_wait(poll, events, std::size(events), 10);
            for (int e = 0; e < count; ++e) {
                Conversation& conversation = *static_cast<Conversation*>(events[e].data.ptr);
                if (conversation.socket < 0) continue;
                if (events[e].events & (EPOLLERR | EPOLLHUP)) {
                    fail(conversation);
                    continue;
                }
                if ((events[e].events & EPOLLOUT) && !conversation.output.empty()) send(conversation);
                if (!(events[e].events & EPOLLIN)) continue;
                char chunk[64 << 10];
                const ssize_t received = recv(conversation.socket, chunk, sizeof(chunk), 0);
                if (received <= 0) {
                    // An empty socket (EAGAIN) is no failure, only a reason to wait for the next
                    // event.
                    if (received == 0 || errno != EAGAIN) fail(conversation);
                    continue;
                }
                conversation.input.append(chunk, received);
                bool closes = false;
                // One call is enough, as a connection has a single question open at a time.
                const auto reply = TakeReply(conversation.input, closes);
                if (!reply) continue;
                if (judge(conversation.id, *reply)) {
                    latencies.push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - conversation.asked).count());
                } else {
                    ++failures;
                }
                // A close that the server announced is no failure: `retryAt` is not moved, so the
                // next round connects again without the pause.
                if (closes) {
                    close(conversation.socket);
                    conversation.socket = -1;
                } else {
                    next(conversation);
                }
            }
        }
        for (const Conversation& conversation : conversations) close(conversation.socket);
        close(poll);
    }

    int _port, _connections, _threads;
};

void Prepare(const std::string& folder, int players) {
    // The fixed seed gives the same board for the same number of players.
    std::mt19937_64 random(1);
    std::string entries;
    for (int i = 0; i < players; ++i) {
        // The key and User_ID are one random number, padded with zeros to 28 hex digits. Each
        // entry but the first brings the comma before it, and levels run from 1 to 5000.
        entries += fmt::format(R"({0}"{1:028x}":{{"User_ID":"{1:028x}","User_Name":"Player_{2}","Level":{3},)"
                               R"("LeagueScore":0,"TimeStamp":63939805200}})",
                               i ? "," : "", random(), i, 1 + random() % kHighestLevel);
    }
    Backend::Server server({.dataFolder = folder});
    server.Write("default", "leaderboard", "{" + entries + "}");
}

void Reads(Driver& driver, int port, double seconds) {
    // One player's token serves all connections, so signing up stays outside the measured time.
    const std::string top = TopUrl(SignUp(port).token);
    driver.Run(
        "reads", seconds,
        [&](int) {
            return Exchange{"GET", top};
        },
        [](int, const Reply& reply) { return reply.status == 200; });
}

// A missing file gives an empty list, which is how a first run begins. Reading ends at the first
// record that does not parse.
std::vector<Player> Load(const std::string& file) {
    std::vector<Player> players;
    std::ifstream in(file);
    for (Player player; in >> player.id >> player.token >> player.level;) players.push_back(player);
    return players;
}

// Replaces the whole file. Fields are parted by spaces, so an id or token must not contain any.
void Save(const std::string& file, const std::vector<Player>& players) {
    std::ofstream out(file);
    for (const Player& player : players)
        out << player.id << ' ' << player.token << ' ' << player.level << '\n';
}

// Each connection is a player who puts a higher level on the board at every write. A write that fails may or
// may not have been stored, so the check after is that no level is below the last one acknowledged.
void Writes(Driver& driver, int port, int connections, double seconds, const std::string& state) {
    // Players from an earlier run go on from their acknowledged levels, and new ones are signed up
    // only for connections that have none.
    std::vector<Player> players = Load(state);
    while (std::ssize(players) < connections) players.push_back(SignUp(port));
    Save(state, players);  // Whoever kills the server waits for the players to be known.
    // The level in flight, kept apart from the acknowledged one until the answer comes.
    std::vector<int64_t> sent(connections);
    // Counts on from the higher of the two levels, so a failed write is not repeated: acknowledged
    // at 41 with 42 failed, the next is 43.
    const auto ask = [&](int i) {
        // Within the campaign's levels, which are all that the access rules take.
        sent[i] = std::max(sent[i], players[i].level) % kLastLevel + 1;
        return Exchange{"PUT", EntryUrl(players[i]),
                        fmt::format(R"({{"User_ID":"{}","User_Name":"Bench_{}","Level":{},"LeagueScore":0,)"
                                    R"("TimeStamp":63939805200,"Location":""}})",
                                    players[i].id, i, sent[i])};
    };
    // Only a 200 turns the level sent into an acknowledged one, which is what Verify later holds
    // the server to.
    driver.Run("writes", seconds, ask, [&](int i, const Reply& reply) {
        if (reply.status != 200) return false;
        players[i].level = sent[i];
        return true;
    });
    // All threads have ended by now, so the levels are final. The save before the run held only
    // those from earlier runs.
    Save(state, players);
}

// Exits with 1 when a level that was acknowledged is not there.
int Verify(int port, const std::string& state) {
    Client client(port);
    int lost = 0, players = 0;
    for (const Player& player : Load(state)) {
        ++players;
        const auto reply = client.Send("GET", EntryUrl(player));
        // An entry that cannot be read says nothing about loss, so it stops the check instead of
        // being counted.
        if (!reply || reply->status != 200) throw std::runtime_error("Cannot read an entry back");
        const Value entry = Value::parse(reply->body);
        // A missing entry reads as level 0, which passes for a player who never had a write
        // acknowledged.
        const int64_t stored =
            entry.is_object() && entry["Level"].is_number() ? entry["Level"].get<int64_t>() : 0;
        // A higher level is fine, as its answer may have been lost on the way: acknowledged at 41,
        // a stored 42 passes and a stored 40 is lost.
        if (stored < player.level) {
            ++lost;
            fmt::print(stderr, "Lost: player {} acknowledged at level {}, stored {}\n", player.id,
                       player.level, stored);
        }
    }
    fmt::print("verify players={} lost={}\n", players, lost);
    return lost == 0 ? 0 : 1;
}

}  // namespace

// Exits with 0 on success, 1 when Verify finds a loss and 2 on an exception; errors in the
// arguments get CLI11's own codes.
int main(int argc, char** argv) {
    CLI::App arguments("Loads a stand-alone backend on 127.0.0.1 and measures it.");
    arguments.require_subcommand(1);
    std::string folder, url, state;
    int players = 100'000, connections = 8, threads = 4;
    double seconds = 5;
    CLI::App* prepare = arguments.add_subcommand("prepare", "Puts a board of players in a data folder");
    prepare->add_option("--data", folder)->required();
    prepare->add_option("--players", players)->capture_default_str();
    // The three commands share these options and variables, so each accepts them all, even those
    // it does not use.
    for (CLI::App* load :
         {arguments.add_subcommand("reads", "Reads the board's top 100 over and over"),
          arguments.add_subcommand("writes", "Players write their board entries"),
          arguments.add_subcommand("verify", "Checks that every acknowledged write is there")}) {
        load->add_option("--url", url)->required();
        load->add_option("--connections", connections)->check(CLI::Range(1, 2000))->capture_default_str();
        load->add_option("--seconds", seconds)->check(CLI::Range(0.1, 600.0))->capture_default_str();
        load->add_option("--state", state, "Where the players and their acknowledged levels are kept");
        load->add_option("--threads", threads, "The client's threads")
            ->check(CLI::Range(1, 64))
            ->capture_default_str();
    }
    CLI11_PARSE(arguments, argc, argv);
    try {
        // Comes before PortOf, because this command works on a folder and has no URL.
        if (*prepare) return Prepare(folder, players), 0;
        const int port = PortOf(url);
        // With 3 connections and 4 threads, 3 threads run.
        Driver driver(port, connections, std::min(threads, connections));
        if (arguments.got_subcommand("reads")) return Reads(driver, port, seconds), 0;
        // Only writes and verify get this far; reads needs no state.
        if (state.empty()) throw std::runtime_error("--state is needed");
        if (arguments.got_subcommand("writes")) return Writes(driver, port, connections, seconds, state), 0;
        return Verify(port, state);
    } catch (const std::exception& error) {
        std::cerr << "stackmoor-backend-load: " << error.what() << '\n';
        return 2;
    }
}
