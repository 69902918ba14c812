// What fills the space behind a screen. Each covers its whole parent.
#pragma once

#include "kit/basics.h"

namespace Kit {

enum class Pattern { None, Diamonds, Stars, Dots, Clouds };

struct BackdropLook {
    Color top;
    Color bottom;
    Pattern pattern = Pattern::Diamonds;
};

inline constexpr BackdropLook kSky{Color::Hex(0x3FA5F7), Color::Hex(0xBDEBFF), Pattern::Clouds};
inline constexpr BackdropLook kSea{Color::Hex(0x3BD6DC), Color::Hex(0x1673D6), Pattern::Dots};
inline constexpr BackdropLook kTwilight{Color::Hex(0x4A60CC), Color::Hex(0x272C80), Pattern::Diamonds};
inline constexpr BackdropLook kFestival{Color::Hex(0x9B5CF6), Color::Hex(0x46239B), Pattern::Stars};
inline constexpr BackdropLook kSunset{Color::Hex(0xFFB347), Color::Hex(0xEE5470), Pattern::Stars};

// The pattern is the image's child.
Image& Backdrop(Parent parent, const BackdropLook& look);

// Darkens what lies behind and swallows taps on it.
Image& Dimmer(Parent parent, Color color = kDimmed);

}  // namespace Kit
