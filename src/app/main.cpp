// The game in its window.
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/app.h"
#include "engine/audio/audio.h"
#include "engine/content/catalogue.h"
#include "engine/window/window.h"
#include "platform/device/settings.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"

namespace {

using namespace Engine;
using namespace Platform;

struct Options {
    std::string data;
    std::string backend;
};

void Play(const Options& options) {
    DataFolder::Open(options.data.empty() ? DataFolder::Standard() : std::filesystem::path(options.data));
    if (!options.backend.empty()) Settings::Override("backend.url", options.backend);
    Catalogue::Open(Catalogue::DefaultFolder());

    Window window("Stackmoor", "brand/window_icon");
    Systems::StartOnDevice();
    window.Run();
    Audio::Close();
    Online::Disconnect();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Stackmoor: find the toys before time runs out.");
    commandLine.add_option("--data", options.data, "The folder to save in, in place of the standard one");
    commandLine.add_option("--backend", options.backend, "The address of a backend to play against");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
