// The driver in the test page: `window.stackmoor.drive(line)` runs one command of docs/driving.md and answers
// as stackmoor-drive does. The page's query gives the options (seed, clock, skipIntro, level, record, config,
// backend, log). Frames run only inside commands, on the virtual clock; touches through the page's own input
// wait in the engine's queue for the next of them. After each command the canvas shows the game.
#include <memory>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/content/catalogue.h"
#include "engine/object/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_picture.h"
#include "web/engine/page/page.h"

#define STACKMOOR_EXPORT(name) __attribute__((export_name(#name)))

namespace {

using namespace Drive;

struct TestPage {
    Driver driver;
    Renderer renderer;
    Picture picture;
    std::string answer;
};

std::unique_ptr<TestPage> test;

Options ReadOptions() {
    Options options{.data = "/data", .size = Vec2(page_canvas_width(), page_canvas_height())};
    std::string value;
    if (Web::Query("seed", value)) options.seed = std::stoull(value);
    if (Web::Query("clock", value)) {
        options.clock = DateTime::Parse(value);
        if (!options.clock) Fail("clock takes a time such as 2027-03-01T10:00:00Z, not {}", value);
    }
    if (Web::Query("skipIntro", value)) options.skipIntro = value != "0" && value != "false";
    if (Web::Query("level", value)) options.level = std::stoi(value);
    Web::Query("record", options.record);
    Web::Query("config", options.config);
    Web::Query("backend", options.backend);
    if (Web::Query("log", value)) {
        Log::SetListener([](Log::Level, std::string_view line) {
            if (!Log::IsEnabled()) fmt::print(stderr, "{}\n", line);
        });
    }
    return options;
}

void Present() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Log::Guarded("Drawing", [] { PictureScene(test->picture); });
    test->renderer.Draw(test->picture);
    Web::FollowTyping();
}

}  // namespace

extern "C" {

// True when the game has started; otherwise it has printed why not.
STACKMOOR_EXPORT(stackmoor_drive_start) bool StackmoorDriveStart() {
    try {
        Catalogue::Open("/content");
        test = std::make_unique<TestPage>();
        // Answers from a shared backend come only while the page's call is paused.
        test->driver.betweenSteps = [] {
            if (page_requests_open()) page_pause_for_answers();
        };
        test->driver.Start(ReadOptions());
        Present();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
}

// The answer, as a line of JSON, stays valid until the next command.
STACKMOOR_EXPORT(stackmoor_drive) const char* StackmoorDrive(const char* line, size_t length) {
    test->answer = test->driver.Run({line, length}).Dump();
    Present();
    return test->answer.c_str();
}
}
