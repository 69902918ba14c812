// How much memory the game holds as a player plays on from the menu: drawn in the menu after each level, as
// the window would draw it. In megabytes of resident memory.
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/bench_driver.h"
#include "core/record/player_data_state.h"
#include "drive/campaign.h"

namespace Systems {
namespace {

constexpr int kFramesDrawn = 30;

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// What the allocator has handed out and not had back, mapped blocks included.
double AllocatedMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

void DrawSomeFrames(Drive::Driver& driver) {
    for (int frame = 0; frame < kFramesDrawn; ++frame) {
        driver.Step();
        driver.Drawing().Draw();
    }
}

void MemoryOverLevels(benchmark::State& state) {
    Drive::Driver& driver = BenchDriver();
    DrawSomeFrames(driver);
    const double inMenu = ResidentMegabytes();
    state.counters["menuAllocatedMB"] = AllocatedMegabytes();
    double afterTen = 0, highest = inMenu;
    const int levels = state.range(0);
    for (auto _ : state) {
        for (int played = 1; played <= levels; ++played) {
            Drive::PlayCampaign(driver, Player().level + 1);
            DrawSomeFrames(driver);
            highest = std::max(highest, ResidentMegabytes());
            if (played == 10) afterTen = ResidentMegabytes();
        }
    }
    state.counters["menuMB"] = inMenu;
    state.counters["tenLevelsMB"] = afterTen;
    state.counters["lastMB"] = ResidentMegabytes();
    state.counters["highestMB"] = highest;
    state.counters["allocatedMB"] = AllocatedMegabytes();
}
BENCHMARK(MemoryOverLevels)->Arg(10)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace Systems
