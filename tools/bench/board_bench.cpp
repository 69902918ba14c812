// What the game does with a full player board of 100, on the main thread. The goal: a snapshot parsed into
// the board's list in under 1 ms, so that it needs no worker and its lists are stored in the order they came.
#include <benchmark/benchmark.h>

#include "social/boards/leaderboard_manager.h"
#include "social/records/leaderboard_entry.h"

namespace Systems {
namespace {

constexpr int kBoardSize = 100;

Snapshot FullBoard() {
    Json board;
    for (int i = 0; i < kBoardSize; ++i) {
        const std::string id = fmt::format("{:028x}", i * 7919);
        const Json data = Json::Object({{"GoldenPassActivation", i % 4 == 0}});
        const UserInfo user{.playerName = fmt::format("Player_{}", i), .countryCode = "NZ"};
        board.Set(id, LeaderboardEntry(user, 5 * i, id, data, i % 3).ToDictionary());
    }
    return {"leaderboard", board, "Level"};
}

void ParseFullBoard(benchmark::State& state) {
    const Snapshot board = FullBoard();
    for (auto _ : state) benchmark::DoNotOptimize(LeaderboardManager::ParseTopUserRanks(board));
}
BENCHMARK(ParseFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Systems
