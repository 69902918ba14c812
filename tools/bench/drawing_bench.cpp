// How long a heap of toys takes to draw, with shadows and a backdrop, until the driver has finished.
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/content/catalogue.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"
#include "engine/object/screen.h"
#include "engine/render/camera.h"
#include "engine/render/ground.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

// AddToys takes kinds modulo this number first, so a large catalogue still gives the heap at most
// 40 different meshes.
constexpr int kKinds = 40;
constexpr int kColumns = 8;
constexpr int kRows = 9;
// Smaller than the 1.5 across of a sphere of kToyRadius, so neighbouring toys crowd into each
// other.
constexpr float kSpacing = 1.2f;
constexpr float kToyRadius = 0.75f;

void AddStage(Object& scene) {
    Object& camera = scene.AddChild("Camera");
    camera.SetPosition({0, 20, 0});
    camera.SetRotation(kLookingDown);
    camera.Add<Camera>().orthographicSize = 9.6f;
    scene.AddChild("Ground").Add<Ground>();
    Object& backdrop = scene.AddChild("Backdrop");
    backdrop.Add<Canvas>(-1);
    backdrop.Add<Image>(Image::Gradient{Color::Hex(0x3A45A8), Color::Hex(0x4A5CC0)});
}

// The fixed seed gives the same heap for the same count and kinds, so runs can be compared. The
// list of kinds must not be empty, as its size is a divisor here.
void AddToys(Object& scene, int count, const std::vector<std::string>& kinds) {
    RandomSource random(1);
    for (int i = 0; i < count; ++i) {
        Object& toy = scene.AddChild("Toy");
        const Mesh* mesh = toy.Add<MeshRenderer>(kinds[i % kKinds % kinds.size()]).mesh;
        // Fills a row of 8, then 9 such rows, then the next layer up, centred on the origin. Toy
        // 100 is in column 4, layer 1, row 3, which gives the cell (0.5, 1.5, -1).
        const Vec3 cell(i % kColumns - (kColumns - 1) / 2.0f, i / (kColumns * kRows) + 0.5f,
                        i / kColumns % kRows - (kRows - 1) / 2.0f);
        toy.SetPosition((cell + random.InsideUnitSphere() * Vec3(0.5f, 0.1f, 0.5f)) * kSpacing);
        toy.SetRotation(random.Rotation());
        toy.SetLocalScale(kToyRadius / mesh->radius);
    }
}

void DrawHeap(benchmark::State& state) {
    const std::vector<std::string> kinds = Catalogue::Addresses("toys", AssetKind::Mesh);
    if (kinds.empty()) return state.SkipWithError("The toys have not been baked");
    Screen::Resize({540, 960});
    Object& scene = Scenes::Current().AddChild("Heap");
    AddStage(scene);
    AddToys(scene, state.range(0), kinds);

    Offscreen offscreen;
    DrawStatistics drawn = offscreen.Draw();  // The first picture compiles the shaders.
    for (auto _ : state) {
        // Everything moves, so that nothing of the last picture can be kept.
        for (Object* toy : scene.Children()) {
            // The camera and the backdrop are children of the scene too, so whatever has no
            // MeshRenderer is passed over.
            if (toy->Get<MeshRenderer>()) toy->SetLocalRotation(toy->LocalRotation() * Euler({0, 1, 0}));
        }
        drawn = offscreen.Draw();
    }
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;

    Destroy(scene);
    Frame::Run(0);
}
// 150 toys fill two layers of 72 and put 6 in a third; 300 fill four and put 12 in a fifth.
BENCHMARK(DrawHeap)
    ->Arg(150)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace Engine
