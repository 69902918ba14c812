// A level of the test's own making with event objects in its heap, and the gestures that use them.
#pragma once

#include "boosters/events/event_hud.h"
#include "engine/input/input.h"
#include "level/arena/arena_layout.h"
#include "level/level_fixture.h"

namespace Systems {

class EventObjectTest : public LevelPlayTest {
protected:
    static LevelInfo With(LevelInfo level, std::vector<std::pair<std::string, int>> events) {
        for (auto& [name, count] : events) level.objects.push_back({name, count, Role::kEventObject});
        return level;
    }

    // Those in play.
    template <class Kind>
    static std::vector<Ref<Kind>> All() {
        return FindComponents<Kind>();
    }
    template <class Kind>
    static Kind& First() {
        const auto all = All<Kind>();
        if (all.empty()) Drive::Fail("There is no such event object");
        return *all.front();
    }

    static InGameEventsUIIndicator& Hud() { return *FindComponent<InGameEventsUIIndicator>(); }

    Vec2 Showing(const Object& object) {
        const auto* item = object.Get<CollectableObject>();
        const auto pixel = item ? Drive::PixelShowing(*this, *item) : std::nullopt;
        if (!pixel) Drive::Fail("{} is out of sight", object.name);
        return *pixel;
    }

    // Picked up, carried there and held still before it is let go, so that it is a plain drop.
    void Carry(Vec2 from, Vec2 to, float seconds = 0.4f) {
        Input::PushPointerDown(from, Time::UnscaledNow());
        const int frames = RoundToInt(seconds * kFrameRate);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            Input::PushPointerMove(Lerp(from, to, float(frame) / frames), Time::UnscaledNow());
        }
        Wait(0.3f);
        Input::PushPointerUp(to, Time::UnscaledNow());
        Step();
    }

    // Held still first, then let go at speed.
    void Throw(Vec2 from, Vec2 to) {
        Input::PushPointerDown(from, Time::UnscaledNow());
        Wait(0.3f);
        for (int frame = 1; frame <= 7; ++frame) {
            Step();
            Input::PushPointerMove(Lerp(from, to, frame / 7.0f), Time::UnscaledNow());
        }
        Input::PushPointerUp(to, Time::UnscaledNow());
        Step();
    }

    // A pixel over the wall on that side of the tray.
    static Vec2 WallBeside(const Object& object) {
        const Rect tray = TrayInside();
        const float x = object.Position().x > 0 ? tray.min.x : tray.max.x;
        return Drive::PixelOf({x, 0, object.Position().z});
    }
};

}  // namespace Systems
