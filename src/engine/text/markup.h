// The tags a text may carry: <br>, <color=#80392f>..</color>, <size=70%>..</size> and <sprite=icons/coin>.
// Anything else between angle brackets is shown as it is written.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/content/sprite.h"

namespace Engine {

struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;
    std::optional<Color> color;  // In place of the style's own.
    Sprite sprite;               // A picture that stands in the line like a letter.
};

using StyledText = std::vector<StyledCharacter>;

StyledText ParseMarkup(std::string_view text);

// For what players have typed: every character as it is.
StyledText ParseLiteral(std::string_view text);

}  // namespace Engine
