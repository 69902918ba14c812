/*
 * Works out the colour of one surface point in linear light. Shade raises the material's sRGB
 * colour to the gamma, sums the key light, the sky or ground and the bounce, adds what the finish
 * reflects, then clamps and returns to sRGB. The normal must have unit length and use the viewer's
 * directions, since its z is read as how squarely the surface faces the eye.
 */
#include "bake/models/render/light.h"

namespace Bake {
namespace {

constexpr float kGamma = 2.2f;
constexpr Vec3 kKey{0.74f, 0.69f, 0.58f};
constexpr Vec3 kSky{0.44f, 0.47f, 0.56f};
constexpr Vec3 kGround{0.42f, 0.33f, 0.46f};
constexpr Vec3 kBounce{0.2f, 0.15f, 0.13f};
constexpr Vec3 kRim{0.75f, 0.85f, 1.0f};
constexpr float kWrap = 0.3f;

const Vec3 kTowardsBounce = glm::normalize(Vec3(0.7f, -0.65f, 0.1f));
const Vec3 kHalfway = glm::normalize(kTowardsLight + Vec3(0, 0, 1));

// Polished metal shows its surroundings: a bright sky, a dark horizon and a warm floor.
float Surroundings(Vec3 normal) {
    // The direction to the eye, mirrored in the normal and measured along a tilted up. A normal
    // straight at the eye gives 0.
    const float height = glm::dot(normal * (2 * normal.z) - Vec3(0, 0, 1), Vec3(-0.45f, 0.89f, 0));
    return 0.62f * glm::smoothstep(-0.45f, 0.35f, height) + 0.38f * glm::smoothstep(0.2f, 0.8f, height) +
           0.45f * glm::smoothstep(-0.6f, -1.0f, height);
}

}  // namespace

Vec3 Shade(const Material& material, Vec3 normal, float openness, float sunlit) {
    const Vec3 albedo = glm::pow(material.color, Vec3(kGamma));
    // Light wraps past the terminator: a dot product of 1 gives 1, 0 gives 0.3 / 1.3 = 0.23, and
    // from -0.3 down it is 0.
    const float facing = Clamp01((glm::dot(normal, kTowardsLight) + kWrap) / (1 + kWrap));
    const float key = facing * Lerp(0.42f, 1.0f, sunlit) * Lerp(0.7f, 1.0f, openness);
    const float ambient = Lerp(0.42f, 1.0f, openness);
    const float edge = std::pow(1 - Clamp01(normal.z), 3.0f);

    // Light that has bounced within the toy is deeper in colour, so shade is never grey.
    const Vec3 hue = albedo / std::max(Longest(albedo), 1e-4f);
    // The hue's largest channel is 1, so that channel holds while the others sink: albedo (0.8,
    // 0.4, 0.4) becomes (0.8, 0.26, 0.26).
    const Vec3 deep = albedo * Lerp(hue, Vec3(1), 0.3f);
    const Vec3 light = kKey * key + Lerp(kGround, kSky, normal.y / 2 + 0.5f) * ambient +
                       kBounce * Clamp01(glm::dot(normal, kTowardsBounce)) * openness;
    Vec3 color = Lerp(deep, albedo, Clamp01(key * 1.3f)) * light;

    const float glint = Clamp01(glm::dot(normal, kHalfway));
    const float highlight =
        (0.5f * std::pow(glint, 48.0f) + 0.3f * glm::smoothstep(0.986f, 0.994f, glint)) * sunlit;
    const Vec3 sheen = Lerp(hue, Vec3(1), 0.3f) * 0.07f * std::pow(glint, 8.0f) * sunlit;
    const Vec3 rim = kRim * Lerp(hue, Vec3(1), 0.35f) * edge * openness * 0.24f;
    switch (material.finish) {
        case Finish::Gloss: color += highlight + sheen + rim; break;
        case Finish::Matte: color += rim * 0.4f; break;
        // Replaces the lit colour instead of adding to it, so shade hardly dims a glowing part.
        case Finish::Glow: color = albedo * Lerp(0.85f, 1.1f, key) + highlight * 0.6f + rim; break;
        case Finish::Metal: {
            const float seen = Surroundings(normal) * Lerp(0.55f, 1.0f, openness) * Lerp(0.75f, 1.0f, sunlit);
            const Vec3 mirrored =
                Lerp(deep * hue * 0.55f, albedo * 1.3f, seen) + glm::sqrt(hue) * 0.3f * std::pow(seen, 4.0f);
            color = Lerp(color, mirrored, 0.7f) + highlight * glm::sqrt(Lerp(hue, Vec3(1), 0.4f)) + rim;
            break;
        }
    }
    // Highlights can push the sum past 1, hence the clamp before the gamma.
    return glm::pow(glm::clamp(color, 0.0f, 1.0f), Vec3(1 / kGamma));
}

}  // namespace Bake
