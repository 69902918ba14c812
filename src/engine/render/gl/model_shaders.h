// The toy material, and the shader that lays the models' layer over the picture.
#pragma once

#include <string_view>

namespace Engine::Gl {

// The light is fixed to the camera, so a toy in the heap looks like its baked picture on a card.
// Squaring stands in for the sRGB curve.
inline constexpr std::string_view kToyVertexShader = R"(
uniform mat4 projection;
uniform mat4 toShadow;
out vec4 normal;
out vec4 color;
flat out vec4 flash;
#ifdef SHADOWS
out vec3 shadowPlace;
#endif
void main() {
    gl_Position = projection * vec4(aPosition, 1);
    normal = aNormal;
    color = vec4(aColor.rgb * aColor.rgb, aColor.a);
    flash = aFlash;
#ifdef SHADOWS
    vec4 place = toShadow * vec4(aPosition, 1);
    shadowPlace = vec3(place.xy / place.w, place.z);
#endif
})";

inline constexpr std::string_view kToyFragmentShader = R"(
in vec4 normal;
in vec4 color;
flat in vec4 flash;
out vec4 result;

const vec3 kToKey = normalize(vec3(-0.45, 0.65, 0.62));
const vec3 kHalfway = normalize(kToKey + vec3(0, 0, 1));
const vec3 kKey = vec3(0.80, 0.75, 0.66);
const vec3 kAmbientBelow = vec3(0.36, 0.28, 0.42);
const vec3 kAmbientAbove = vec3(0.36, 0.40, 0.50);
const float kWrap = 0.35;
const float kHighlight = 0.42;
const vec3 kRim = vec3(0.10, 0.11, 0.15);

#ifdef SHADOWS
uniform sampler2D shadowMap;
uniform float perRadius;
in vec3 shadowPlace;
// How deep in the heap this point lies, from 0 to 1.
float Shade() {
    float above = (texture(shadowMap, shadowPlace.xy).r - shadowPlace.z) * perRadius;
    return clamp((above - 0.15) * 1.1, 0.0, 1.0);
}
#else
float Shade() { return 0.0; }
#endif

void main() {
    vec3 n = normalize(normal.xyz);
    float open = normal.w;
    float shade = Shade();
    float sun = (1.0 - 0.7 * shade) * (0.5 + 0.5 * open);

    float key = clamp((dot(n, kToKey) + kWrap) / (1.0 + kWrap), 0.0, 1.0);
    vec3 ambient = mix(kAmbientBelow, kAmbientAbove, n.y * 0.5 + 0.5) * (0.4 + 0.6 * open) * (1.0 - 0.25 * shade);
    float gloss = max(dot(n, kHalfway), 0.0);
    gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss * gloss;  // To the 48th.
    float edge = 1.0 - abs(n.z);

    vec3 light = color.rgb * (ambient + kKey * key * sun) + (kHighlight * gloss + kRim * edge * edge * edge) * sun;
    result = vec4(mix(sqrt(clamp(light, 0.0, 1.0)), flash.rgb, flash.a), 1) * color.a;
})";

inline constexpr std::string_view kLayShader = R"(
uniform sampler2D layer;
uniform sampler2D shadowMap;
uniform vec4 floorShadow;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(layer, uv);
#ifdef FLOOR
    result += floorShadow * texture(shadowMap, uv).g * (1.0 - result.a);
#endif
    result *= ClipCover();
})";

}  // namespace Engine::Gl
