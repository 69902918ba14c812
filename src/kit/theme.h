// The colours and text styles of the whole game.
#pragma once

#include "engine/content/sprite.h"
#include "engine/text/text_style.h"
#include "kit/palette.h"

namespace Engine {
class Object;
}

namespace Kit {

inline constexpr Color kBrown = Color::Hex(0x7A4A22);
inline constexpr Color kSand = Color::Hex(0xF3DDB0);           // A well in paper.
inline constexpr Color kShade = Color::Hex(0x14184A, 0.6f);    // A well in anything coloured.
inline constexpr Color kDimmed = Color::Hex(0x110B3E, 0.82f);  // Behind a popup.
inline constexpr Color kSunlight = Color::Hex(0xFFCF4D);       // Rays and glows.

inline constexpr float kTitleSize = 84;
inline constexpr float kHeadingSize = 62;
inline constexpr float kBodySize = 46;
inline constexpr float kSmallSize = 34;

// White letters for a surface of that palette.
constexpr TextStyle Outlined(const Palette& palette) {
    constexpr Color kDeeper{0.8f, 0.76f, 0.84f};
    return {kWhite, palette.edge * kDeeper, 0.09f, 0.06f};
}

inline constexpr TextStyle kOutlined = Outlined(kNavy);  // Reads on anything.
inline constexpr TextStyle kOnPaper{kBrown};
inline constexpr TextStyle kFaintOnPaper{Color::Hex(0xA87C4A)};
inline constexpr TextStyle kOnDark{kWhite};
inline constexpr TextStyle kGolden{Color::Hex(0xFFDD4A), Color::Hex(0x8A4206), 0.09f, 0.06f};

// The style for words that stand on a surface of that palette.
constexpr TextStyle StyleOn(const Palette& palette) {
    return palette.name == kPaper.name ? kOnPaper : Outlined(palette);
}

// A frame from content/ui in a palette: Skin("button", kGreen).
Sprite Skin(std::string_view frame, const Palette& palette);

// A white sign from content/ui/glyphs: Glyph("close").
Sprite Glyph(std::string_view name);

// Gives every frame and text of one palette, on the object and below it, another.
void Repaint(Object& object, const Palette& from, const Palette& to);

}  // namespace Kit
