// How a text looks and how it sits in its rectangle.
#pragma once

#include "engine/base/color.h"

namespace Engine {

// Lengths are shares of the font size, so one style serves every size.
struct TextStyle {
    Color fill = kWhite;
    Color edge = kClear;  // Of the outline and the drop.
    float outline = 0;
    float drop = 0;

    bool operator==(const TextStyle&) const = default;
};

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextFormat {
    float size = 48;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool autoSize = true;  // Shrink as far as it takes to fit the rectangle.

    bool operator==(const TextFormat&) const = default;
};

}  // namespace Engine
