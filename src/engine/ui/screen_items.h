// What a player would see and could tap right now, for tools and tests that play the game from outside.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace Engine {

// A control or a text that is at least partly in sight.
struct ScreenItem {
    Ref<Object> object;
    Ref<Control> control;  // Null for a text.
    std::string text;      // A control's is the first one within it.
    Rect pixels;           // The part in sight.
    // A tap at tapPixel reaches this control, or the one that this text is on, and is answered.
    bool tappable = false;
    Vec2 tapPixel{0};
};

// From back to front; the controls come before the texts.
std::vector<ScreenItem> ListScreenItems();

// The control that a press at that pixel would land on, if any.
Control* ControlAt(Vec2 pixel);

}  // namespace Engine
