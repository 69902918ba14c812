// stackmoor-drive: reads commands, one a line, and answers each with a line of JSON. See docs/driving.md.
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/catalogue.h"

namespace {

using namespace Drive;

// Parsing writes straight into options, which must therefore outlive the parse. --content and
// --log act at once, during parsing, so both are in force before RunScript makes the Driver.
void DescribeOptions(CLI::App& commandLine, Options& options) {
    const auto setClock = [&](const std::string& text) {
        options.clock = DateTime::Parse(text);
        // CLI11_PARSE catches this like other bad arguments, so a time that cannot be read ends
        // the program before main's try block.
        if (!options.clock) throw CLI::ValidationError("--clock takes a time such as 2027-03-01T10:00:00Z");
    };
    const auto setSize = [&](const std::pair<int, int>& size) {
        options.size = Vec2(size.first, size.second);
    };
    const auto logEverything = [] {
        Log::SetListener([](Log::Level, std::string_view line) {
            // Prints only what arrives while the log is off, and to stderr, since stdout carries
            // the JSON answers.
            if (!Log::IsEnabled()) std::cerr << line << '\n';
        });
    };
    commandLine.add_option("--data", options.data, "The player's folder, kept between runs");
    commandLine.add_option("--record", options.record, "JSON members laid over the saved record");
    commandLine.add_flag("--skip-intro", options.skipIntro, "Consent given, tutorials and prompts seen");
    // Zero is refused, because a level of 0 in Options means that none was given.
    commandLine.add_option("--level", options.level, "Skips the intro and enters that level")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--config", options.config, "JSON: remote-configuration values by key");
    commandLine.add_option_function<std::string>("--clock", setClock, "The time at the start, in UTC");
    commandLine.add_option("--seed", options.seed, "The same seed, clock and commands give the same run");
    // The delimiter splits 540x960 into 540 and 960, and the range is checked on each.
    commandLine.add_option_function<std::pair<int, int>>("--size", setSize, "In pixels: 540x960")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    commandLine.add_option("--backend", options.backend, "A running backend in place of the embedded one");
    commandLine.add_option_function<std::string>(
        "--content", [](const std::string& folder) { Catalogue::Open(folder); },
        "Baked content from that folder in place of the one beside the program");
    commandLine.add_flag_callback("--log", logEverything,
                                  "Keeps logging after the game switches its log off");
}

// A failed command does not end the run: the lines after it are still answered, and the result is
// false.
bool RunScript(const Options& options) {
    Driver driver;
    driver.Start(options);
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line).empty()) continue;
        const Json answer = driver.Run(line);
        allOk &= answer["ok"].AsBool();
        // endl flushes, so a program at the other end of a pipe can read each answer before it
        // sends the next command.
        std::cout << answer.Dump() << std::endl;
    }
    driver.Close();
    // Faults are taken after Close, so those logged while closing count as well.
    return allOk && Log::TakeFaults().empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays Stackmoor without a window, by commands on standard input.");
    DescribeOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return RunScript(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
