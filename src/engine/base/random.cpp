/*
 * Turns one 64-bit state into numbers, points and rotations. Each draw goes through Bits, which
 * advances the state, so the same seed and the same order of calls repeat the results.
 */
#include "engine/base/random.h"

namespace Engine {

uint64_t RandomSource::Bits() {
    // SplitMix64.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int end) {
    // An empty range draws nothing and leaves the state as it was.
    if (end <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float RandomSource::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the radius squared; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(1 - y * y);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quat RandomSource::Rotation() {
    // Shoemake's method: uniform over all rotations.
    const float split = Value();
    const float a = Range(0.0f, 2 * kPi);
    const float b = Range(0.0f, 2 * kPi);
    const float first = std::sqrt(1 - split);
    const float second = std::sqrt(split);
    // The real part comes first. The squares add up to split + (1 - split), so the length is one.
    return {second * std::cos(b), first * std::sin(a), first * std::cos(a), second * std::sin(b)};
}

}  // namespace Engine
