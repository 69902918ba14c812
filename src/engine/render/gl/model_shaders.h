// The toy material, and the shader that lays the models' layer over the picture.
#pragma once

#include <string_view>

namespace Engine::Gl {

// The baker's glossy light (tools/bake/models/render/light.cpp), fixed to the camera, so that a toy in the
// heap looks like its picture on a card. Squaring stands in for the sRGB curve.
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

const vec3 kToKey = normalize(vec3(-0.42, 0.68, 0.6));
const vec3 kToBounce = normalize(vec3(0.7, -0.65, 0.1));
const vec3 kHalfway = normalize(kToKey + vec3(0, 0, 1));
const vec3 kKey = vec3(0.74, 0.69, 0.58);
const vec3 kSky = vec3(0.44, 0.47, 0.56);
const vec3 kGround = vec3(0.42, 0.33, 0.46);
const vec3 kBounce = vec3(0.2, 0.15, 0.13);
const vec3 kRim = vec3(0.75, 0.85, 1.0) * 0.24;
const float kWrap = 0.3;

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
    float sun = 1.0 - shade;
    open *= 1.0 - 0.5 * shade;

    float key = clamp((dot(n, kToKey) + kWrap) / (1.0 + kWrap), 0.0, 1.0);
    key *= mix(0.35, 1.0, sun) * mix(0.7, 1.0, open);
    vec3 ambient = mix(kGround, kSky, n.y * 0.5 + 0.5) * mix(0.42, 1.0, open);
    ambient += kBounce * max(dot(n, kToBounce), 0.0) * open;
    // Light that has bounced within the toy is deeper in colour, so shade is never grey.
    vec3 hue = mix(color.rgb / max(max(color.r, color.g), max(color.b, 1e-4)), vec3(1), 0.3);
    vec3 light = color.rgb * mix(hue, vec3(1), min(key * 1.3, 1.0)) * (kKey * key + ambient);

    float glint = max(dot(n, kHalfway), 0.0);
    float glint2 = glint * glint, glint4 = glint2 * glint2, glint8 = glint4 * glint4, glint16 = glint8 * glint8;
    float highlight = 0.5 * glint16 * glint16 * glint16 + 0.3 * smoothstep(0.986, 0.994, glint);
    float edge = 1.0 - abs(n.z);
    light += (highlight + hue * 0.07 * glint8) * sun + kRim * hue * (edge * edge * edge * open);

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
