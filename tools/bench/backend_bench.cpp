// The backend with 100,000 players on the board. Goals: the top 100 in under 5 ms, and a write heard by 200
// listeners within 100 ms.
#include <benchmark/benchmark.h>

#include "backend/backend_process.h"
#include "backend/server.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "platform/http/http_transport.h"
#include "platform/storage/data_folder.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr int kPlayers = 100'000;
constexpr int kHighestLevel = 5000;
constexpr int kListeners = 200;

struct Board {
    std::filesystem::path folder = DataFolder::File("board");
    std::string userId;
    std::string token;

    Board() {
        RandomSource random(1);
        std::string entries;
        for (int i = 0; i < kPlayers; ++i) {
            entries +=
                fmt::format(R"({0}"{1:028x}":{{"User_ID":"{1:028x}","User_Name":"Player_{2}","Level":{3},)"
                            R"("LeagueScore":0,"TimeStamp":63939805200}})",
                            i ? "," : "", random.Bits(), i, random.Range(1, kHighestLevel));
        }
        Backend::Server server({.dataFolder = folder});
        server.Write("default", "leaderboard", "{" + entries + "}");
        const Json session =
            Json::Parse(server.Handle({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp"}).body);
        userId = session["localId"].AsString();
        token = session["idToken"].AsString();
    }

    std::string TopUrl() const {
        return "/leaderboard.json?orderBy=%22Level%22&limitToLast=100&auth=" + token;
    }
};

const Board& TheBoard() {
    static const Board board;
    return board;
}

void BackendTop100(benchmark::State& state) {
    Backend::Server server({.dataFolder = TheBoard().folder});
    const Backend::Request request{.target = TheBoard().TopUrl()};
    if (Json::Parse(server.Handle(request).body).Size() != 100) return state.SkipWithError("Not 100 entries");
    for (auto _ : state) benchmark::DoNotOptimize(server.Handle(request));
}
BENCHMARK(BackendTop100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Waits until each listener has had an event with this text in it. False when a transfer fails.
bool AllHear(Transport& transport, const std::string& text) {
    std::map<Transport::Id, std::string> received;
    std::set<Transport::Id> done;
    while (done.size() < kListeners) {
        for (const Transport::Arrival& arrival : transport.TakeArrivals()) {
            if (arrival.response && !arrival.response->Succeeded()) return false;
            const std::string& all = received[arrival.id] += arrival.text;
            if (all.ends_with("\n\n") && all.find(text) != std::string::npos) done.insert(arrival.id);
        }
    }
    return true;
}

// From sending the write to a server in another process, until the last listener of the top 100 has it.
void BackendWriteHeardBy200(benchmark::State& state) {
    const Board& board = TheBoard();
    const BackendProcess server(board.folder);
    const auto transport = MakeHttpTransport(server.Url());
    Transport::Id id = 0;
    while (id < kListeners) transport->Start(++id, {.url = board.TopUrl(), .isStream = true});
    if (!AllHear(*transport, "event: put")) return state.SkipWithError("A listener was refused");

    // Above every other entry, and within the campaign's levels, which are all that the access rules take.
    static int level = kHighestLevel;
    const std::string entry = fmt::format("/leaderboard/{}.json?auth={}", board.userId, board.token);
    for (auto _ : state) {
        level = kHighestLevel + 1 + level % 1000;
        const std::string record =
            fmt::format(R"({{"Level":{},"Location":"","TimeStamp":0,"User_ID":"{}"}})", level, board.userId);
        transport->Start(++id, {"PUT", entry, record});
        if (!AllHear(*transport, record)) return state.SkipWithError("A transfer failed");
    }
}
BENCHMARK(BackendWriteHeardBy200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Platform
