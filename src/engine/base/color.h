// A colour as it is written down and shown (sRGB, straight alpha), each channel from 0 to 1.
#pragma once

#include <cstdint>

namespace Engine {

// Holds four plain floats and computes on them channel by channel, alpha included, without
// clamping, so sums and differences can leave the range from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes red from the highest of the three bytes: 0xFF8000 gives 1, about 0.502 and 0. Bits
    // above the lowest 24 are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Engine
