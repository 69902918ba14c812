// Draws every piece of the kit into a folder of pictures, to judge a change of the look by.
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/object/frame.h"
#include "engine/object/screen.h"
#include "engine/render/offscreen.h"
#include "engine/ui/canvas.h"
#include "sampler/sheets.h"

using namespace Engine;

namespace {

constexpr float kSettleSeconds = 0.45f;  // Bursts are in mid flight.

// The sheets share one canvas and one Offscreen. A picture that cannot be saved throws and ends
// the run, while a logged fault lets the other sheets be drawn and only makes the result false.
bool DrawSheets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Offscreen offscreen;
    Object& canvas = Instantiate({"Canvas", [](Object& root) { root.Add<Canvas>(); }});
    for (const Template& sheet : Sampler::Sheets()) {
        // Clears the sheet before, so that each picture holds one sheet alone.
        DestroyChildren(canvas);
        Instantiate(sheet, canvas);
        Frame::RunFor(kSettleSeconds);
        const DrawStatistics statistics = offscreen.Draw();
        const std::filesystem::path file = folder / (sheet.name + ".png");
        if (!offscreen.Read().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
        fmt::print("{}: {} draw calls\n", file.string(), statistics.drawCalls);
    }
    return Log::TakeFaults().empty();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws the kit's sample screens.");
    std::string folder;
    std::pair size{540, 960};
    app.add_option("folder", folder, "Where the pictures go")->required();
    // Takes two values, as in --size 540 960, with no x between them.
    app.add_option("--size", size, "Width and height in pixels");
    CLI11_PARSE(app, argc, argv);

    Screen::Resize({size.first, size.second});
    // Stays false when DrawSheets throws, because the assignment is then skipped.
    bool drawn = false;
    Log::Guarded("sampler", [&] { drawn = DrawSheets(folder); });
    return drawn ? 0 : 1;
}
