/*
 * Renders a building as it stands on the map, with its shadow, and trims the picture to what is
 * visible. The parts come in already turned to the map's view, with the model's origin on the
 * ground. RenderStanding makes a window with room for the shadow, renders and brightens the
 * building, lays the shadow beneath it and crops. The window is shared by these steps so that
 * picture, shadow and final centre agree.
 */
#include "bake/maps/standing.h"

#include "bake/models/render/light.h"
#include "bake/models/render/portrait.h"
#include "bake/models/render/tracer.h"

namespace Bake {
namespace {

constexpr Vec3 kShadowColor{0.09f, 0.1f, 0.3f};
constexpr float kCastOpacity = 0.27f;
constexpr float kContactOpacity = 0.24f;
constexpr float kContactReach = 0.2f;  // In the model's units, like the next two.
constexpr float kMargin = 0.35f;
constexpr float kShadowLength = 0.55f;  // For each unit of height.
constexpr float kShadowBlur = 4;        // In pixels.
constexpr int kLightPixels = 110;

// Finds the point of the tilted ground behind a point of the picture. At a pitch of 45 degrees, a
// point 2 above the origin lies 2 further back, at z = -2. The pitch must not be 0.
Vec3 OnGround(Vec2 seen) {
    return {seen, -seen.y / std::tan(glm::radians(kMapPitch))};
}

Grid<float> ShadowOf(const Parts& seen, const Window& window) {
    const Mat4 light = glm::lookAt(Vec3(0), -kTowardsLight, kUp);
    const Parts lit = Transformed(seen, light);
    const Bounds bounds = Union(lit)->bounds;
    const Window fromLight = Window::Around({bounds.min - kMargin, bounds.max + kMargin}, kLightPixels);
    const Tracer tracer(lit, fromLight);
    Grid<float> covered(fromLight.size);
    // A mask as the light sees it: 1 where a ray from the light hits the building. Ground that
    // falls on such a pixel is in shade.
    covered.ForEach([&](int x, int y) { covered(x, y) = tracer.Trace({x + 0.5f, y + 0.5f}).has_value(); });

    const Shape whole = Union(seen);
    Grid<float> shadow(window.size);
    shadow.ForEach([&](int x, int y) {
        const Vec3 point = OnGround(window.ToModel({x + 0.5f, y + 0.5f}));
        const glm::ivec2 at = fromLight.ToPixels(light * Vec4(point, 1));
        // The edges are reversed so that nearness counts: 1 at the wall or inside it, 0.5 at a
        // distance of 0.1 and 0 from 0.2 on.
        const float contact = glm::smoothstep(kContactReach, 0.0f, whole->At(point));
        shadow(x, y) = kCastOpacity * covered.At(at.x, at.y) + kContactOpacity * contact;
    });
    return Blurred(shadow, kShadowBlur);
}

// Seen from above, walls lie in half shade and would look dull beside the sunlit ground.
void Brighten(Texture& picture) {
    constexpr float kLift = 0.26f;
    for (auto pixel = picture.pixels.begin(); pixel != picture.pixels.end(); pixel += 4) {
        const float brightest = std::max({pixel[0], pixel[1], pixel[2]});
        if (brightest == 0) continue;
        // Colours are premultiplied, so alpha is the highest a channel can be. An opaque pixel
        // with 128 as its brightest gets a gain of about 1.2 and rises to 153, while one at 255
        // stays. One gain for all three channels keeps the hue.
        const float gain = std::pow(pixel[3] / brightest, kLift);
        for (int channel = 0; channel < 3; channel++) pixel[channel] = RoundToInt(pixel[channel] * gain);
    }
}

void Underlay(Texture& picture, const Grid<float>& shadow) {
    shadow.ForEach([&](int x, int y) {
        uint8_t* pixel = &picture.pixels[(y * picture.width + x) * 4];
        // Shadow fills what the pixel leaves uncovered. An opaque pixel gets nothing, and an empty
        // one under a shadow of 0.27 gets alpha 69. The sum can't pass 255.
        const Vec4 added = Vec4(kShadowColor, 1) * shadow.At(x, y) * float(255 - pixel[3]);
        for (int channel = 0; channel < 4; channel++) pixel[channel] += RoundToInt(added[channel]);
    });
}

Standing Cropped(const Texture& picture, const Window& window) {
    glm::ivec2 first = window.size, last(0);
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) {
            // Alpha 1 counts as empty, so the faint rim of the blur doesn't widen the picture.
            if (picture.pixels[(y * picture.width + x) * 4 + 3] <= 1) continue;
            first = glm::min(first, {x, y});
            // The end is exclusive: visible columns 10 to 29 give 10 and 30, a width of 20 and a
            // centre at 20.
            last = glm::max(last, {x + 1, y + 1});
        }
    }
    Texture cropped{.width = last.x - first.x, .height = last.y - first.y};
    for (int y = first.y; y < last.y; y++) {
        const auto row = picture.pixels.begin() + y * picture.width * 4;
        cropped.pixels.insert(cropped.pixels.end(), row + first.x * 4, row + last.x * 4);
    }
    return {cropped, window.ToModel(Vec2(first + last) / 2.0f) * kMapUnit};
}

}  // namespace

Standing RenderStanding(const Parts& seen) {
    Rect area = Silhouette(seen);
    area.min = glm::min(area.min, Vec2(0)) - kMargin;
    // The shadow falls to the right, so a building 4 units high gets 2.2 more units there, besides
    // the margin.
    area.max += Vec2(area.max.y * kShadowLength, 0) + kMargin;
    const Window window{area.Centre(), 1 / kMapUnit, area.Size() * kMapUnit};
    Texture picture = Render(
        seen, {.size = window.size, .span = window.size.x / kMapUnit, .centre = Vec3(window.centre, 0)});
    // Brightening comes before the shadow is added, or it would lift the shadow's colour too.
    Brighten(picture);
    Underlay(picture, ShadowOf(seen, window));
    return Cropped(picture, window);
}

}  // namespace Bake
