// What a frame of the real game costs in a level of 150 toys at 540x960. The budgets: an update takes at most
// 3 ms while the heap moves and 0.5 ms at rest, a drawn frame 25 ms and 60 draw calls on the software driver,
// and play without drawing runs at least 20 times faster than real time.
#include <benchmark/benchmark.h>

#include "core/scenes/scene_loading_manager.h"
#include "drive/auto_player.h"
#include "engine/physics/physics.h"
#include "level/records/level_data.h"
#include "level/spawner/level_manager.h"

namespace Systems {
namespace {

constexpr int kKinds = 15;
constexpr int kGoals = 8;
constexpr int kOfEachKind = 10;
constexpr int kFallingFrames = 60;
constexpr int kFramesPerTap = 48;

// Enters a fresh level and stops at the frame in which its heap begins to fall.
Drive::Driver& EnterLevel() {
    static Drive::Driver& driver = *new Drive::Driver;
    if (!SceneLoadingManager::Instance()) {
        driver.Start({.skipIntro = true});
        driver.UntilScene(kMenuScene.name);
    }
    const auto toys = StandardObjects().list;
    LevelInfo level{.level = 1, .time = 600, .cardBatch = {4, 4}};
    for (int kind = 0; kind < kKinds; ++kind) {
        level.objects.push_back({toys[kind * toys.size() / kKinds]->name, kOfEachKind,
                                 kind < kGoals ? Role::kValid : Role::kInvalid});
    }
    driver.Wait(1);
    LevelData::currentLevelInfo = level;
    SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);

    const Owner listener;
    bool isFalling = false;
    LevelManager::OnObjectsGenerateCompleted.Subscribe(listener, [&] { isFalling = true; });
    driver.Until([&] { return isFalling; }, "the heap");
    return driver;
}

Drive::Driver& EnterStillLevel() {
    Drive::Driver& driver = EnterLevel();
    driver.Wait(3);
    driver.Until(Physics::IsEverythingAsleep, "the heap to lie still");
    return driver;
}

void UpdateFallingHeap(benchmark::State& state) {
    Drive::Driver& driver = EnterLevel();
    for (auto _ : state) driver.Step();
}
BENCHMARK(UpdateFallingHeap)
    ->Iterations(kFallingFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

void UpdateStillHeap(benchmark::State& state) {
    Drive::Driver& driver = EnterStillLevel();
    for (auto _ : state) driver.Step();
}
BENCHMARK(UpdateStillHeap)->Iterations(6000)->Unit(benchmark::kMillisecond);

void DrawFrames(benchmark::State& state, Drive::Driver& driver, void (*play)(int frame) = nullptr) {
    DrawStatistics drawn = driver.Drawing().Draw();  // The first picture compiles the shaders.
    for (int frame = 0; state.KeepRunning(); ++frame) {
        if (play) play(frame);
        driver.Step();
        drawn = driver.Drawing().Draw();
    }
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
}

void DrawFallingHeap(benchmark::State& state) {
    DrawFrames(state, EnterLevel());
}
BENCHMARK(DrawFallingHeap)->Iterations(kFallingFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawStillHeap(benchmark::State& state) {
    DrawFrames(state, EnterStillLevel());
}
BENCHMARK(DrawStillHeap)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawHeapInPlay(benchmark::State& state) {
    DrawFrames(state, EnterStillLevel(), [](int frame) {
        Object* wanted = frame % kFramesPerTap == 0 ? LevelManager::GetRandomValidActiveObject() : nullptr;
        if (wanted) wanted->Get<CollectableObject>()->SendToHex();
    });
}
BENCHMARK(DrawHeapInPlay)->Iterations(10 * kFramesPerTap)->Unit(benchmark::kMillisecond)->UseRealTime();

// The automatic player's own thinking is counted too.
void PlayWholeLevel(benchmark::State& state) {
    Drive::Driver& driver = EnterLevel();
    const double start = Time::UnscaledNow();
    for (auto _ : state) Drive::PlayLevel(driver);
    state.counters["gameSeconds"] =
        benchmark::Counter(Time::UnscaledNow() - start, benchmark::Counter::kIsRate);
}
BENCHMARK(PlayWholeLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Systems
