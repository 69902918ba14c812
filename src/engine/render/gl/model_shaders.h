// The toy material, and the shader that lays the models' layer over the picture.
#pragma once

#include <string_view>

namespace Engine::Gl {

// The baker's glossy light (tools/bake/models/render/light.cpp), fixed to the camera, so that a toy in the
// heap looks like its picture on a card. What changes slowly is worked out for each vertex, the shade of
// the blurred shadow map among it; only the highlight needs each pixel.
inline constexpr std::string_view kToyCommon = R"(
#ifndef SMOOTH
#define SMOOTH
#endif
const vec3 kToKey = normalize(vec3(-0.42, 0.68, 0.6));
const vec3 kHalfway = normalize(kToKey + vec3(0, 0, 1));
)";

inline constexpr std::string_view kToyVertexShader = R"(
uniform mat4 projection;
SMOOTH out vec4 color;
SMOOTH out vec4 normal;  // The fourth is how much of the surface shows through the flash.
#ifdef SHADOWS
uniform mat4 toShadow;
uniform sampler2D shadowMap;
uniform float perRadius;
SMOOTH out vec4 shade;  // The colour in the shade, and how far into it the surface lies.
const vec3 kShadeTint = vec3(0.68, 0.60, 0.74);
#endif

const vec3 kToBounce = normalize(vec3(0.7, -0.65, 0.1));
const vec3 kKey = vec3(0.74, 0.69, 0.58);
const vec3 kSky = vec3(0.44, 0.47, 0.56);
const vec3 kGround = vec3(0.42, 0.33, 0.46);
const vec3 kBounce = vec3(0.2, 0.15, 0.13);
const vec3 kRim = vec3(0.75, 0.85, 1.0) * 0.24;
const float kWrap = 0.3;

// Squaring stands in for the sRGB curve.
vec3 Lit(vec3 paint, vec3 n, float open) {
    vec3 albedo = paint * paint;
    float key = clamp((dot(n, kToKey) + kWrap) / (1.0 + kWrap), 0.0, 1.0) * mix(0.7, 1.0, open);
    vec3 ambient = mix(kGround, kSky, n.y * 0.5 + 0.5) * mix(0.42, 1.0, open);
    ambient += kBounce * max(dot(n, kToBounce), 0.0) * open;
    // Light that has bounced within the toy is deeper in colour, so shade is never grey.
    vec3 hue = mix(albedo / max(max(albedo.r, albedo.g), max(albedo.b, 1e-4)), vec3(1), 0.3);
    vec3 light = albedo * mix(hue, vec3(1), min(key * 1.3, 1.0)) * (kKey * key + ambient);
    float sheen = 0.07 * pow(max(dot(n, kHalfway), 1e-3), 8.0);
    float edge = 1.0 - abs(n.z);
    return sqrt(clamp(light + hue * (sheen + kRim * edge * edge * edge * open), 0.0, 1.0));
}

void main() {
    gl_Position = projection * vec4(aPosition, 1);
    normal = vec4(normalize(aNormal.xyz + 1e-4), 1.0 - aFlash.a);
    color = vec4(mix(Lit(aColor.rgb, normal.xyz, aNormal.w), aFlash.rgb, aFlash.a), aColor.a);
#ifdef SHADOWS
    // The map is blurred over several of a toy's triangles, so it is read where the corners are.
    vec4 place = toShadow * vec4(aPosition, 1);
    float radiiAbove = (textureLod(shadowMap, place.xy / place.w, 0.0).r - place.z) * perRadius;
    // What lies deep in a heap is shaded twice over, so that the toys on top stand out.
    vec3 tint = kShadeTint * mix(vec3(1), kShadeTint, clamp(radiiAbove - 0.7, 0.0, 1.0));
    shade = vec4(color.rgb * tint, clamp((radiiAbove - 0.08) * 1.5, 0.0, 1.0) * normal.w);
#endif
})";

inline constexpr std::string_view kToyFragmentShader = R"(
SMOOTH in vec4 color;
SMOOTH in vec4 normal;
out vec4 result;
#ifdef SHADOWS
SMOOTH in vec4 shade;
#endif

void main() {
    float glint = max(dot(normalize(normal.xyz), kHalfway), 0.0);
    float tight = glint * glint;
    tight *= tight; tight *= tight; tight *= tight; tight *= tight * tight;  // To the 48th.
    float highlight = (0.5 * tight + 0.3 * smoothstep(0.986, 0.994, glint)) * normal.w;
    vec3 light = mix(color.rgb, vec3(1), highlight);
#ifdef SHADOWS
    light = mix(light, shade.rgb, shade.a);
#endif
    result = vec4(light, 1) * color.a;
})";

// What lies under the world is a picture of the stage's own size, which gives each pixel its own texel.
inline constexpr std::string_view kLayShader = R"(
uniform sampler2D layer;
uniform sampler2D shadowMap;
uniform sampler2D under;
uniform vec4 floorShadow;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(layer, uv);
#ifdef FLOOR
    result += floorShadow * texture(shadowMap, uv).g * (1.0 - result.a);
#endif
#ifdef UNDER
    result += OwnTexel(under, uv) * (1.0 - result.a);
#endif
    result *= ClipCover();
})";

}  // namespace Engine::Gl
