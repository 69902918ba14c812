// The colour families. content/ui/palettes.json holds the same ones, for the frames that are baked in each.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/color.h"

namespace Kit {

using namespace Engine;

struct Palette {
    std::string_view name;
    Color top;
    Color bottom;
    Color edge;  // Also the lip, and the outline of text that stands on it.
};

// Go, buy, claim.
inline constexpr Palette kGreen{"green", Color::Hex(0x8CEB3F), Color::Hex(0x43B81E), Color::Hex(0x2A7D14)};
// Frames and neutral buttons.
inline constexpr Palette kBlue{"blue", Color::Hex(0x5CC2FF), Color::Hex(0x2585F0), Color::Hex(0x1A55B0)};
// Titles and second choices.
inline constexpr Palette kGold{"gold", Color::Hex(0xFFD23F), Color::Hex(0xFF9A1A), Color::Hex(0xB85F0A)};
// Close, give up, hard levels.
inline constexpr Palette kRed{"red", Color::Hex(0xFF7A6B), Color::Hex(0xE8343A), Color::Hex(0x9E1C2B)};
// Events and extra-hard levels.
inline constexpr Palette kPurple{"purple", Color::Hex(0xB98CFF), Color::Hex(0x7E48E8), Color::Hex(0x4F28A8)};
// Cards.
inline constexpr Palette kPaper{"paper", Color::Hex(0xFFFBEF), Color::Hex(0xFFEBC4), Color::Hex(0xD9AE72)};
// Locked, spent, switched off.
inline constexpr Palette kGrey{"grey", Color::Hex(0xC5CAD9), Color::Hex(0x969DB4), Color::Hex(0x666D88)};
// Dark plates and evening backdrops.
inline constexpr Palette kNavy{"navy", Color::Hex(0x4556BE), Color::Hex(0x2C3590), Color::Hex(0x1B2060)};

inline constexpr std::array kPalettes{kGreen, kBlue, kGold, kRed, kPurple, kPaper, kGrey, kNavy};

}  // namespace Kit
