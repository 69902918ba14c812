// A canvas, and a finger that works it through the input queue.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"
#include "engine/object/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Engine {

// The helpers take points in canvas units, convert them to pixels and run a frame after queueing,
// since input is handled only as a frame runs.
class UiTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // A test that provokes a fault on purpose has to take it before it ends, or it fails here.
    void TearDown() override { EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty()); }

    static void Press(Vec2 point) {
        Input::PushPointerDown(Screen::ToPixels(point), Time::UnscaledNow());
        Frame::Run(kFrame);
    }
    static void Slide(Vec2 from, Vec2 to, float seconds) {
        // Counting from 1 skips the starting point, where Press has already put the finger. 0.1
        // seconds make 6 moves; less than half a frame makes none.
        const int steps = RoundToInt(seconds / kFrame);
        for (int step = 1; step <= steps; ++step) {
            const Vec2 point = Lerp(from, to, static_cast<float>(step) / steps);
            Input::PushPointerMove(Screen::ToPixels(point), Time::UnscaledNow());
            Frame::Run(kFrame);
        }
    }
    static void Lift() {
        // Releases wherever the last press or move left the finger.
        Input::PushPointerUp(Input::PointerPosition(), Time::UnscaledNow());
        Frame::Run(kFrame);
    }
    static void Tap(Vec2 point) {
        Press(point);
        Lift();
    }
    static void Drag(Vec2 from, Vec2 to, float seconds, float rest = 0) {
        Press(from);
        Slide(from, to, seconds);
        // The finger stays down, at its end point, during the rest.
        Frame::RunFor(rest);
        Lift();
    }

    // A button that writes its name down when clicked.
    Button& AddButton(Object& parent, const std::string& name, const Place& place) {
        Button& button = parent.AddChild(name, place).Add<Button>();
        button.onClick.Subscribe(canvas, [this, name] { heard += name + " "; });
        return button;
    }
    // Empties the string, so the next check sees only newer clicks.
    std::string TakeHeard() { return std::exchange(heard, ""); }

    Object& canvas = Scenes::Current().AddChild("Canvas").Add<Canvas>().object;
    std::string heard;
};

}  // namespace Engine
