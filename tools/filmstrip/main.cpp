// stackmoor-filmstrip: draws the clips of a rig with the game's own engine, a row of moments for each.
#include <CLI/CLI.hpp>

#include "engine/animation/rig.h"
#include "engine/base/log.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"
#include "engine/object/screen.h"
#include "engine/render/offscreen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace {

constexpr Vec2 kPixels{1500, 2000};
constexpr Color kBackdrop = Color::Hex(0x3B4FA0);
constexpr float kRigShare = 0.85f;  // Of a cell's width; its height leaves room for jumps.
// Caps a cell's height at 1.4 times its width, so a few clips do not spread over the whole sheet.
constexpr float kTallestCell = 1.4f;

// Every rig runs at the speed that brings it to its own moment after one second.
void LayOut(Object& canvas, const RigData& data, const std::vector<std::string>& clips, int columns) {
    const Vec2 sheet = Screen::CanvasSize();
    const float width = sheet.x / columns;
    // On a sheet 800 wide and 1000 tall, 8 columns give cells 100 wide; 5 clips make them 140
    // tall, by the cap, and 10 clips make them 100.
    const Vec2 cell{width, std::min(width * kTallestCell, sheet.y / clips.size())};
    for (size_t row = 0; row < clips.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            Object& object = canvas.AddChild(clips[row]);
            object.SetSize(Vec2(std::min(cell.x, cell.y) * kRigShare));
            // Positions count from the sheet's middle with y upwards: in that example of 5 clips
            // the first cell gives x = 50 - 400 = -350 and y = 500 - 84 = 416.
            object.SetAnchoredPosition(
                {(column + 0.5f) * cell.x - sheet.x / 2, sheet.y / 2 - (row + 0.6f) * cell.y});
            Rig& rig = object.Add<Rig>(data);
            rig.Play(clips[row], false);
            // Samples the middle of equal slices: with 8 columns a clip of 2 seconds gets scales
            // from 0.125 to 1.875, so after one second the rigs stand at 1/16 to 15/16 of it.
            rig.timeScale = rig.Duration(clips[row]) * (column + 0.5f) / columns;
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::string address;
    std::vector<std::string> clips;
    std::string file = "filmstrip.png";
    int columns = 8;

    CLI::App app("Draws a filmstrip of a rig's clips.");
    app.add_option("rig", address, "Its address, such as rigs/nubo")->required();
    app.add_option("clips", clips, "All of them by default");
    app.add_option("--moments", columns, "Pictures of each clip")->check(CLI::Range(1, 30));
    app.add_option("-o", file, "The PNG file to write");
    CLI11_PARSE(app, argc, argv);

    const RigData& data = RigData::Load(address);
    if (clips.empty()) std::ranges::transform(data.clips, std::back_inserter(clips), &RigClip::name);

    // Comes before LayOut, which reads the canvas size.
    Screen::Resize(kPixels);
    Object& canvas = Scenes::Current().AddChild("Sheet");
    canvas.Add<Canvas>();
    canvas.Add<Image>(kBackdrop);
    LayOut(canvas, data, clips, columns);
    // Must stay one second, the time that LayOut's scales are worked out for.
    Frame::RunFor(1);

    Offscreen offscreen;
    offscreen.Draw();
    if (!offscreen.Read().SavePng(file)) throw std::runtime_error("cannot write " + file);
    // The picture is already written by now, so a fault changes only the exit code.
    return Log::TakeFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "stackmoor-filmstrip: {}\n", error.what());
    return EXIT_FAILURE;
}
