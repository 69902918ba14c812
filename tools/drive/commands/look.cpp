// Commands that report what the game shows and holds.
#include <chrono>

#include "core/record/player_data_state.h"
#include "drive/commands.h"
#include "drive/screen_tour.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"
#include "engine/ui/screen_items.h"
#include "platform/content/addressables.h"

namespace Drive {
namespace {

// The rect is left, top, width and height. Corner and size are rounded apart: an item from 10.4 to
// 30.8 across gives 10 and 20, so its right edge comes out as 30.
Json Describe(const ScreenItem& item) {
    const glm::ivec2 corner = glm::round(item.pixels.min);
    const glm::ivec2 size = glm::round(item.pixels.Size());
    return Json::Object({{"name", item.object->name},
                         {"text", item.text},
                         {"rect", Json::Array({corner.x, corner.y, size.x, size.y})},
                         {"tappable", item.tappable}});
}

// Measures real time, since the game's own clock moves by a fixed amount however long a step
// takes.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value. The list is a copy, so sorting it leaves the caller's order alone. An
// even count gives the upper of the two middle values: 1, 2, 3, 9 gives 3.
template <class T>
T Median(std::vector<T> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

Json ScreenCommand(Driver&, Arguments) {
    Json items = Json::Array();
    for (const ScreenItem& item : ListScreenItems()) items.Append(Describe(item));
    return Json::Object({{"scene", Scenes::CurrentName()}, {"items", items}});
}

Json ScreensCommand(Driver& driver, Arguments arguments) {
    Json shots = Json::Array();
    for (const TourShot& shot : TourScreens(driver, arguments.Rest())) {
        // A shot without faults still gets an empty array, so the field is there for each shot.
        Json faults = Json::Array();
        for (const std::string& fault : shot.faults) faults.Append(fault);
        shots.Append(Json::Object({{"name", shot.name}, {"faults", faults}}));
    }
    return Json::Object({{"shots", shots}});
}

Json ShotCommand(Driver& driver, Arguments arguments) {
    driver.Shot(arguments.Rest());
    return {};
}

Json FramesCommand(Driver& driver, Arguments arguments) {
    const double count = arguments.Number();
    // Keeps the lists from being empty, which Median could not take. A fraction counts as one more
    // frame: 2.5 runs three.
    if (count < 1) Fail("frames takes a count of at least 1");
    // Fetched before the loop so that making the offscreen target, on first use, is not timed as
    // part of a frame.
    Offscreen& drawing = driver.Drawing();
    std::vector<double> updateMs, drawMs, inputMs, routinesMs, physicsMs, tweensMs, layoutMs, issueMs,
        presentMs;
    std::vector<int> drawCalls, objects;
    for (int i = 0; i < count; ++i) {
        DrawStatistics drawn;
        // Includes whatever the driver's step callbacks do, as well as the frame itself.
        updateMs.push_back(Milliseconds([&] { driver.Step(); }));
        // Must be read before the next step, whose times would take the place of these.
        const PhaseTimes& phases = Frame::LastPhaseTimes();
        inputMs.push_back(phases.input);
        routinesMs.push_back(phases.routines);
        physicsMs.push_back(phases.physics);
        tweensMs.push_back(phases.tweens);
        layoutMs.push_back(phases.layout);
        issueMs.push_back(Milliseconds([&] { drawn = drawing.Issue(); }));
        presentMs.push_back(Milliseconds([&] { drawing.Finish(); }));
        // Added frame by frame, so the median of the sums need not be the sum of the medians.
        // Issue times 1, 2, 9 with present times 9, 1, 1 give a "drawMs" of 10, though "draw" is 2
        // and "present" is 1.
        drawMs.push_back(issueMs.back() + presentMs.back());
        drawCalls.push_back(drawn.drawCalls);
        objects.push_back(drawn.models);
    }
    const Json phases = Json::Object({{"input", Median(inputMs)},
                                      {"routines", Median(routinesMs)},
                                      {"physics", Median(physicsMs)},
                                      {"tweens", Median(tweensMs)},
                                      {"layout", Median(layoutMs)},
                                      {"draw", Median(issueMs)},
                                      {"present", Median(presentMs)}});
    return Json::Object({{"updateMs", Median(updateMs)},
                         {"drawMs", Median(drawMs)},
                         {"phasesMs", phases},
                         {"drawCalls", Median(drawCalls)},
                         {"objects", Median(objects)}});
}

Json RecordCommand(Driver&, Arguments) {
    return Json::Object({{"record", ToJson(Player())}});
}

Json ContentCommand(Driver& driver, Arguments arguments) {
    const auto load = Addressables::Load<TextAsset>(arguments.Rest());
    // The load goes on while frames run, so the driver steps until it ends, for up to 60 game
    // seconds. Only then is the result read.
    driver.Until([&] { return !load.IsRunning(); }, "the content");
    return Json::Object({{"text", load.Result()->text}});
}

}  // namespace Drive
