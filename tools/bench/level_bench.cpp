// What a frame of the real game costs in a level of 150 toys at 540x960. The budgets: an update takes at most
// 3 ms while the heap moves and 0.5 ms at rest, a drawn frame 25 ms and 60 draw calls on the software driver,
// and play without drawing runs at least 20 times faster than real time.
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "bench/bench_driver.h"
#include "core/scenes/scene_loading_manager.h"
#include "drive/auto_player.h"
#include "engine/physics/physics.h"
#include "engine/window/frame_pacing.h"
#include "level/records/level_data.h"
#include "level/spawner/level_manager.h"

namespace Systems {
namespace {

constexpr int kKinds = 15;
constexpr int kGoals = 8;
constexpr int kOfEachKind = 10;
constexpr int kFallingFrames = 60;
constexpr int kFramesPerTap = 48;
constexpr int kStepsPerSecond = 50;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Of all threads, or with CLOCK_THREAD_CPUTIME_ID of the calling thread alone.
double ProcessorMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The level of 150 toys that every benchmark here plays.
LevelInfo HeapLevel() {
    const auto toys = StandardObjects().list;
    LevelInfo level{.level = 1, .time = 600, .cardBatch = {4, 4}};
    for (int kind = 0; kind < kKinds; ++kind) {
        level.objects.push_back({toys[kind * toys.size() / kKinds]->name, kOfEachKind,
                                 kind < kGoals ? Role::kValid : Role::kInvalid});
    }
    return level;
}

// Enters a fresh level and stops at the frame in which its heap begins to fall.
Drive::Driver& EnterLevel() {
    Drive::Driver& driver = BenchDriver();
    driver.Wait(1);
    LevelData::currentLevelInfo = HeapLevel();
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

// A level's start as the window shows it, every frame drawn: the frames under the loading screen until the
// heap is let fall, then the first two seconds of the fall, and the physics steps of those two seconds. In
// milliseconds; the time of a frame's update is not counted in its drawing.
void LevelStart(benchmark::State& state) {
    Drive::Driver& driver = BenchDriver();
    std::vector<double> hidden, falling, fallingProcessor, fallingMainThread, steps;
    for (auto _ : state) {
        hidden.clear(), falling.clear(), fallingProcessor.clear(), fallingMainThread.clear(), steps.clear();
        driver.Wait(1);
        driver.Drawing().Draw();
        LevelData::currentLevelInfo = HeapLevel();
        SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);

        const Owner listener;
        bool isFalling = false;
        LevelManager::OnObjectsGenerateCompleted.Subscribe(listener, [&] {
            isFalling = true;
            Physics::stepMilliseconds = &steps;
        });
        driver.afterEachStep = [&] { hidden.push_back(MillisecondsOf([&] { driver.Drawing().Draw(); })); };
        driver.Until([&] { return isFalling; }, "the heap");
        driver.afterEachStep = nullptr;
        for (int frame = 0; frame < 2 * Drive::Driver::kFrameRate; ++frame) {
            driver.Step();
            const double processorBefore = ProcessorMilliseconds();
            const double mainThreadBefore = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
            falling.push_back(MillisecondsOf([&] { driver.Drawing().Draw(); }));
            fallingProcessor.push_back(ProcessorMilliseconds() - processorBefore);
            fallingMainThread.push_back(ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainThreadBefore);
        }
        Physics::stepMilliseconds = nullptr;
    }
    const auto firstSecond = [](const std::vector<double>& values, size_t count) {
        return std::vector(values.begin(), values.begin() + std::min(count, values.size()));
    };
    state.counters["hiddenFrames"] = hidden.size();
    state.counters["hiddenMs"] = Median(hidden);
    state.counters["fall1sMs"] = Median(firstSecond(falling, Drive::Driver::kFrameRate));
    state.counters["fall2sMs"] = Median(falling);
    // The processor time of those frames over all the driver's threads, which a busy machine sways less.
    state.counters["fall2sCpuMs"] = Median(fallingProcessor);
    // The main thread's own part of it: the game's posing, and the driver's work on vertices and triangles
    // before it hands the pixels to its other threads.
    state.counters["fall2sMainCpuMs"] = Median(fallingMainThread);
    state.counters["fallWorstMs"] = falling.empty() ? 0 : std::ranges::max(falling);
    // Which frame of the fall that was, to tell a stall of its own from the heap's usual cost.
    state.counters["fallWorstFrame"] =
        falling.empty() ? 0 : std::ranges::max_element(falling) - falling.begin();
    state.counters["fallFirstMs"] = falling.empty() ? 0 : falling.front();
    state.counters["step1sMs"] = Median(firstSecond(steps, kStepsPerSecond));
    state.counters["step2sMs"] = Median(steps);
}
BENCHMARK(LevelStart)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Ten seconds of a screen that nobody touches, run and drawn as a window does: frames paced down while only
// a little changes, each drawn only as far as it changed. Its share of one core is the processor time of all
// the threads, the driver's own included, over the time shown. A drawn frame's median change: the part of the
// window drawn again, in percent, and the farthest that anything in it moved, in points.
void DrawUntouched(benchmark::State& state, Drive::Driver& driver) {
    driver.Drawing().DrawChanges();
    FramePacing pacing;
    int drawn = 0, waited = 0;
    std::vector<double> changed, fastest;
    const double start = ProcessorSeconds();
    for (auto _ : state) {
        ++waited;
        if (!pacing.IsDue(false)) continue;
        driver.Step(std::exchange(waited, 0));
        const bool isDrawn = driver.Drawing().DrawChanges().has_value();
        const PictureMotion motion = isDrawn ? driver.Drawing().LastMotion() : PictureMotion{};
        pacing.Shown(motion);
        drawn += isDrawn;
        if (!isDrawn) continue;
        changed.push_back(100 * motion.share);
        fastest.push_back(motion.fastest);
    }
    const double shown = double(state.iterations()) / Drive::Driver::kFrameRate;
    state.counters["coreShare"] = 100 * (ProcessorSeconds() - start) / shown;
    state.counters["drawnShare"] = 100.0 * drawn / state.iterations();
    state.counters["changedShare"] = Median(changed);
    state.counters["fastestMove"] = Median(fastest);
}

void DrawUntouchedMenu(benchmark::State& state) {
    Drive::Driver& driver = BenchDriver();
    if (!kMenuScene.IsCurrent()) SceneLoadingManager::Instance()->FadeToLevel(kMenuScene.index);
    driver.UntilScene(kMenuScene.name);
    driver.Wait(3);
    DrawUntouched(state, driver);
}
BENCHMARK(DrawUntouchedMenu)->Iterations(10 * Drive::Driver::kFrameRate)->Unit(benchmark::kMillisecond);

void DrawUntouchedLevel(benchmark::State& state) {
    DrawUntouched(state, EnterStillLevel());
}
BENCHMARK(DrawUntouchedLevel)->Iterations(10 * Drive::Driver::kFrameRate)->Unit(benchmark::kMillisecond);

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
