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
#include <sys/socket.h>
#include <unistd.h>

#include "backend/base/value.h"
#include "backend/server.h"

namespace {

using Clock = std::chrono::steady_clock;
using Backend::Value;

constexpr std::string_view kLocalUrl = "http://127.0.0.1:";
constexpr int kHighestLevel = 5000;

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
        if (_socket < 0 && !Connect()) return std::nullopt;
        const std::string request =
            fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", method, target,
                        body.size(), body);
        if (send(_socket, request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request)) return Fail();
        size_t headEnd;
        while ((headEnd = _input.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive()) return Fail();
        }
        Reply reply{.status = std::atoi(_input.c_str() + 9)};
        const std::string head = _input.substr(0, headEnd);
        const size_t lengthAt = head.find("Content-Length: ");
        const size_t length = lengthAt == std::string::npos ? 0 : std::stoul(head.substr(lengthAt + 16));
        while (_input.size() < headEnd + 4 + length) {
            if (!Receive()) return Fail();
        }
        reply.body = _input.substr(headEnd + 4, length);
        _input.erase(0, headEnd + 4 + length);
        if (head.find("Connection: close") != std::string::npos) Disconnect();
        return reply;
    }

private:
    bool Connect() {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(_port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return true;
        Disconnect();
        return false;
    }

    bool Receive() {
        char chunk[64 << 10];
        const ssize_t count = recv(_socket, chunk, sizeof(chunk), 0);
        if (count <= 0) return false;
        _input.append(chunk, count);
        return true;
    }

    std::nullopt_t Fail() {
        Disconnect();
        return std::nullopt;
    }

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

Player SignUp(int port) {
    Client client(port);
    const auto reply = client.Send("POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "{}");
    if (!reply || reply->status != 200) throw std::runtime_error("Cannot sign up");
    const Value session = Value::parse(reply->body);
    return {session["localId"], session["idToken"]};
}

std::string TopUrl(const std::string& token) {
    return "/leaderboard.json?orderBy=%22Level%22&limitToLast=100&auth=" + token;
}

std::string EntryUrl(const Player& player) {
    return fmt::format("/leaderboard/{}.json?auth={}", player.id, player.token);
}

// Latencies in milliseconds.
void Report(std::string_view what, int connections, double seconds, std::vector<double> latencies,
            int failures) {
    std::ranges::sort(latencies);
    const auto at = [&](double share) {
        return latencies.empty()
                   ? 0.0
                   : latencies[std::min(latencies.size() - 1, size_t(share * latencies.size()))];
    };
    fmt::print(
        "{} connections={} seconds={:.1f} done={} per_second={:.0f} p50_ms={:.2f} p99_ms={:.2f} "
        "failures={}\n",
        what, connections, seconds, latencies.size(), latencies.size() / seconds, at(0.5), at(0.99),
        failures);
}

template <class Work>
void RunClients(int connections, double seconds, std::string_view what, Work work) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<std::vector<double>> latencies(connections);
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int i = 0; i < connections; ++i) {
        threads.emplace_back([&, i] {
            while (Clock::now() < deadline) {
                const auto sent = Clock::now();
                if (work(i)) {
                    latencies[i].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                } else {
                    ++failures;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::vector<double> all;
    for (const auto& some : latencies) all.insert(all.end(), some.begin(), some.end());
    Report(what, connections, std::chrono::duration<double>(Clock::now() - start).count(), std::move(all),
           failures);
}

void Prepare(const std::string& folder, int players) {
    std::mt19937_64 random(1);
    std::string entries;
    for (int i = 0; i < players; ++i) {
        entries += fmt::format(R"({0}"{1:028x}":{{"User_ID":"{1:028x}","User_Name":"Player_{2}","Level":{3},)"
                               R"("LeagueScore":0,"TimeStamp":63939805200}})",
                               i ? "," : "", random(), i, 1 + random() % kHighestLevel);
    }
    Backend::Server server({.dataFolder = folder});
    server.Write("default", "leaderboard", "{" + entries + "}");
}

void Reads(int port, int connections, double seconds) {
    const Player reader = SignUp(port);
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < connections; ++i) clients.push_back(std::make_unique<Client>(port));
    RunClients(connections, seconds, "reads", [&](int i) {
        const auto reply = clients[i]->Send("GET", TopUrl(reader.token));
        return reply && reply->status == 200;
    });
}

std::vector<Player> Load(const std::string& file) {
    std::vector<Player> players;
    std::ifstream in(file);
    for (Player player; in >> player.id >> player.token >> player.level;) players.push_back(player);
    return players;
}

void Save(const std::string& file, const std::vector<Player>& players) {
    std::ofstream out(file);
    for (const Player& player : players)
        out << player.id << ' ' << player.token << ' ' << player.level << '\n';
}

// Each connection is a player who puts a higher level on the board at every write. A write that fails may or
// may not have been stored, so the check after is that no level is below the last one acknowledged.
void Writes(int port, int connections, double seconds, const std::string& state) {
    std::vector<Player> players = Load(state);
    while (std::ssize(players) < connections) players.push_back(SignUp(port));
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < connections; ++i) clients.push_back(std::make_unique<Client>(port));
    std::vector<int64_t> next(connections);
    for (int i = 0; i < connections; ++i) next[i] = players[i].level + 1;
    RunClients(connections, seconds, "writes", [&](int i) {
        Player& player = players[i];
        const int64_t level = next[i]++;
        const std::string entry = fmt::format(
            R"({{"User_ID":"{}","User_Name":"Bench_{}","Level":{},"LeagueScore":0,"TimeStamp":63939805200}})",
            player.id, i, level);
        const auto reply = clients[i]->Send("PUT", EntryUrl(player), entry);
        if (!reply || reply->status != 200) return false;
        player.level = level;
        return true;
    });
    Save(state, players);
}

// Exits with 1 when a level that was acknowledged is not there.
int Verify(int port, const std::string& state) {
    Client client(port);
    int lost = 0, players = 0;
    for (const Player& player : Load(state)) {
        ++players;
        const auto reply = client.Send("GET", EntryUrl(player));
        if (!reply || reply->status != 200) throw std::runtime_error("Cannot read an entry back");
        const Value entry = Value::parse(reply->body);
        const int64_t stored =
            entry.is_object() && entry["Level"].is_number() ? entry["Level"].get<int64_t>() : 0;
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

int main(int argc, char** argv) {
    CLI::App arguments("Loads a stand-alone backend on 127.0.0.1 and measures it.");
    arguments.require_subcommand(1);
    std::string folder, url, state;
    int players = 100'000, connections = 8;
    double seconds = 5;
    CLI::App* prepare = arguments.add_subcommand("prepare", "Puts a board of players in a data folder");
    prepare->add_option("--data", folder)->required();
    prepare->add_option("--players", players)->capture_default_str();
    for (CLI::App* load :
         {arguments.add_subcommand("reads", "Reads the board's top 100 over and over"),
          arguments.add_subcommand("writes", "Players write their board entries"),
          arguments.add_subcommand("verify", "Checks that every acknowledged write is there")}) {
        load->add_option("--url", url)->required();
        load->add_option("--connections", connections)->check(CLI::Range(1, 2000))->capture_default_str();
        load->add_option("--seconds", seconds)->check(CLI::Range(0.1, 600.0))->capture_default_str();
        load->add_option("--state", state, "Where the players and their acknowledged levels are kept");
    }
    CLI11_PARSE(arguments, argc, argv);
    try {
        if (*prepare) return Prepare(folder, players), 0;
        const int port = PortOf(url);
        if (arguments.got_subcommand("reads")) return Reads(port, connections, seconds), 0;
        if (state.empty()) throw std::runtime_error("--state is needed");
        if (arguments.got_subcommand("writes")) return Writes(port, connections, seconds, state), 0;
        return Verify(port, state);
    } catch (const std::exception& error) {
        std::cerr << "stackmoor-backend-load: " << error.what() << '\n';
        return 2;
    }
}
