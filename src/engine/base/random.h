// Chance. The game draws from one seeded source, so a run can be repeated exactly.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace Engine {

// A generator that gives the same numbers on every platform, which the standard distributions do not.
class RandomSource {
public:
    constexpr explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint64_t Bits();
    float Value();                      // From 0 up to, but not including, 1.
    int Range(int min, int end);        // From min up to, but not including, end; min when that is empty.
    float Range(float min, float max);  // Anywhere between the two.
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    // The items must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
            std::swap(items[i], items[Range(0, i + 1)]);
        }
    }

private:
    uint64_t _state;
};

// The game's source. Main thread only.
inline RandomSource Random{1};

}  // namespace Engine
