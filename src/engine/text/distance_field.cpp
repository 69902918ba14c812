/*
 * Gives each pixel its distance to the nearest stroke, with the side taken from the coverage it
 * held on entry.
 */
#include "engine/text/distance_field.h"

namespace Engine {

void MakeDistanceField(Texture& field, std::span<const Stroke> outline, float reach) {
    // Pixels that no stroke comes near keep the full reach and end at 0 or 255.
    std::vector<float> squared(field.pixels.size(), reach * reach);
    for (const auto& [from, to] : outline) {
        if (from == to) continue;
        const Vec2 along = to - from;
        // Divided by the squared length, so that the dot product below runs from 0 to 1 along the
        // stroke.
        const Vec2 projection = along / glm::dot(along, along);
        const glm::ivec2 first = glm::max(glm::min(from, to) - reach, Vec2(0));
        const glm::ivec2 end = glm::min(glm::max(from, to) + reach + 1.0f, Vec2(field.width, field.height));
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Vec2 pixel = Vec2(x, y) + 0.5f - from;
                const Vec2 away = pixel - along * Clamp01(glm::dot(pixel, projection));
                float& nearest = squared[y * field.width + x];
                nearest = std::min(nearest, glm::dot(away, away));
            }
        }
    }
    for (size_t i = 0; i < squared.size(); ++i) {
        // With a reach of 8, a distance of 4 gives 191 inside and 64 outside.
        const float side = field.pixels[i] >= 128 ? 1 : -1;
        field.pixels[i] = static_cast<uint8_t>(128 + side * 127.5f * std::sqrt(squared[i]) / reach);
    }
}

}  // namespace Engine
