// A colour as a vertex carries it.
#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

using ColorBytes = std::array<uint8_t, 4>;

inline ColorBytes ToBytes(Color color) {
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Engine
