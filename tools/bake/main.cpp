// stackmoor-bake: turns content/ into the folder that the game loads.
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/sheet/sheet.h"
#include "bake/steps.h"

// Runs every baking step over the sources, prints the errors that the steps collected and
// publishes the result if there were none. With the sheet command it also draws a contact sheet
// from the same bakery, before it decides whether to publish. Exceptions that escape end in the
// handler below the body, which prints them and returns failure.
int main(int argc, char** argv) try {
    std::string sources = "content";
    std::string output = Engine::Catalogue::DefaultFolder();
    std::string cache = Engine::Catalogue::DefaultFolder().replace_filename("bake-cache");

    CLI::App app("Bakes the game's content.");
    app.add_option("--sources", sources, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "Where the baked content goes");
    app.add_option("--cache", cache, "Where earlier results are kept")->envname("STACKMOOR_BAKE_CACHE");

    Bake::SheetOptions sheet;
    std::string sheetFile = Engine::Catalogue::DefaultFolder().replace_filename("sheet.png");
    CLI::App* sheetCommand = app.add_subcommand("sheet", "Bakes, then draws a contact sheet");
    sheetCommand->add_option("subjects", sheet.subjects, "Folders, labels, addresses or model files")
        ->required();
    sheetCommand->add_flag("--sides", sheet.sides, "Also show each mesh from three sides");
    sheetCommand->add_option("--cell", sheet.cell, "Pixels for each picture")->check(CLI::Range(32, 2048));
    sheetCommand->add_option("--background", sheet.background, "A colour such as #FFEBC4");
    sheetCommand->add_flag("--bare", sheet.bare, "The pictures alone, without their names");
    sheetCommand->add_option("-o", sheetFile, "The PNG file to write");
    // This macro returns from main by itself when the arguments are wrong or ask for help, so
    // nothing is baked in those cases.
    CLI11_PARSE(app, argc, argv);

    Bake::Bakery bakery(sources, cache);
    Bake::RunSteps(bakery);
    for (const std::string& error : bakery.Errors()) fmt::print(stderr, "{}\n", error);
    // The sheet is drawn even after errors, so it can show what did bake.
    if (*sheetCommand) Bake::WriteFile(sheetFile, Bake::DrawSheet(bakery, sheet));
    // Returning here leaves the output folder as it was, instead of filling it with an incomplete
    // bake.
    if (!bakery.Errors().empty()) return EXIT_FAILURE;
    bakery.Publish(output);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "stackmoor-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
