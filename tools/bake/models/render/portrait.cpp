/*
 * Turns parts into a finished texture. Render moves the parts into the viewer's space, lets Frame
 * choose the window, has Trace shade the pixels, and then slides the outline and the shadow in
 * underneath. The outline goes first, because the shadow is made from the coverage that the
 * outline has already widened. Colours stay premultiplied throughout, which is what lets samples
 * be averaged and layers be added without dividing by alpha.
 */
#include "bake/models/render/portrait.h"

#include "bake/models/render/light.h"
#include "bake/models/render/tracer.h"

namespace Bake {
namespace {

// Colours are sRGB with premultiplied alpha.
using Image = Grid<Vec4>;

constexpr float kOcclusionReach = 0.07f;  // Of the picture's longest side,
constexpr float kLongestReach = 36;       // but no more canvas units than this.
constexpr float kEdgeContrast = 0.09f;
constexpr float kShadowOpacity = 0.38f;
constexpr Vec3 kShadowColor{0.1f, 0.06f, 0.24f};

// The model's depths as the light sees them.
class Shadows {
public:
    // The view looks from the light, so a larger z is nearer to it, as Tracer expects. The grid
    // starts as a single value because its real size is known only once the turned parts have
    // bounds.
    Shadows(const Parts& parts, float pixel)
        : _view(glm::lookAt(Vec3(0), -kTowardsLight, kUp)), _depths({1, 1}) {
        constexpr float kMostPixels = 1000;
        const Parts lit = Transformed(parts, _view);
        const Bounds bounds = Union(lit)->bounds;
        const Rect area{bounds.min, bounds.max};
        // `pixel` is the side wanted for a depth pixel; a large model gets coarser ones instead of
        // more than about 1000 along a side.
        _window = Window::Around(
            area, std::clamp(std::max(area.Size().x, area.Size().y) / pixel, 8.0f, kMostPixels));
        _depths = Grid<float>(_window.size);
        const Tracer tracer(lit, _window);
        _depths.ForEach([&](int x, int y) {
            const auto hit = tracer.Trace({x + 0.5f, y + 0.5f});
            // A miss counts as endlessly far behind, so it casts no shadow.
            _depths(x, y) = hit ? hit->point.z : -kEndless;
        });
    }

    // Averages a soft depth test over 6 by 6 depth pixels, weighted by a tent that falls to 0
    // three pixels away, so shadow edges come out smooth.
    float Sunlit(Vec3 point, Vec3 normal) const {
        constexpr int kReach = 2;
        const float facing = glm::dot(normal, kTowardsLight);
        const float grazing = glm::smoothstep(-0.1f, 0.35f, facing);
        if (grazing == 0) return 0;
        // Lifted off the surface by 2.5 depth pixels, or a surface would shade itself through the
        // coarseness of the grid.
        const Vec3 seen = _view * Vec4(point + normal * _window.pixel * (kReach + 0.5f), 1);
        // Depths were taken at pixel centres, so the half is removed to make whole numbers fall on
        // samples.
        const Vec2 at = _window.ToPixels(seen) - 0.5f;
        float lit = 0, total = 0;
        for (int y = int(at.y) - kReach; y <= int(at.y) + kReach + 1; y++) {
            for (int x = int(at.x) - kReach; x <= int(at.x) + kReach + 1; x++) {
                const Vec2 near = glm::max(kReach + 1.0f - glm::abs(Vec2(x, y) - at), 0.0f);
                // Level with the stored depth or in front of it is fully lit, 1.5 pixels behind is
                // half lit, and 3 or more is dark.
                lit += near.x * near.y * Clamp01(1 + (seen.z - _depths.At(x, y)) / (3 * _window.pixel));
                total += near.x * near.y;
            }
        }
        return grazing * lit / total;
    }

private:
    Mat4 _view;
    Window _window;
    Grid<float> _depths;
};

// Expects parts that are already turned by View, which is why a given centre has to be turned here
// as well.
Window Frame(const Parts& parts, const Portrait& portrait) {
    const glm::ivec2 size = glm::round(portrait.size * portrait.scale);
    if (portrait.span > 0) return {portrait.View() * Vec4(portrait.centre, 1), portrait.span / size.x, size};
    const Rect area = Silhouette(parts);
    // Room on either side, in pixels. At scale 1, an outline of 4 and a shadow of 8 need 1 + 4 +
    // 12 = 17, which leaves 222 of 256 for the model.
    const float margin = 1 + (portrait.outline + portrait.shadow * 1.5f) * portrait.scale;
    const Vec2 pixel = area.Size() / glm::max(Vec2(size) - 2 * margin, 1.0f);
    const float side = std::max(pixel.x, pixel.y);
    // Looking half the drop lower raises the model in the picture and leaves the shadow its room
    // below.
    return {area.Centre() - Vec2(0, portrait.shadow * portrait.scale * side / 2), side, size};
}

// Measures the bend and not the slope, so even shading is left alone: 0.2, 0.3, 0.4 bends by 0,
// while a step of 0, 0, 1 bends by 1.
bool IsEdge(const Image& image, int x, int y) {
    const Vec4 twice = 2.0f * image.At(x, y);
    const Vec4 bend = glm::max(glm::abs(image.At(x - 1, y) + image.At(x + 1, y) - twice),
                               glm::abs(image.At(x, y - 1) + image.At(x, y + 1) - twice));
    return std::max(Longest(bend), bend.a) > kEdgeContrast;
}

Image Trace(const Parts& parts, const Window& window, float reach) {
    // The reach widens the tiles' lists, so that Nearby also returns parts which don't cover the
    // pixel but may darken it.
    const Tracer tracer(parts, window, 2 * reach);
    const Shadows shadows(parts, window.pixel * 2.2f);
    const auto sample = [&](Vec2 at) {
        const auto hit = tracer.Trace(at);
        if (!hit) return Vec4(0);
        const auto& [part, point] = *hit;
        // The tiny z keeps a zero gradient from being normalized into NaN; such a point faces the
        // eye.
        const Vec3 gradient = part->shape->Gradient(point, window.pixel * 0.5f) + Vec3(0, 0, 1e-6f);
        const Vec3 normal = glm::normalize(gradient);
        const float openness = Openness(tracer.Nearby(at), *part, point, gradient, reach);
        return Vec4(Shade(part->MaterialAt(point), normal, openness, shadows.Sunlit(point, normal)), 1);
    };

    Image rough(window.size);
    rough.ForEach([&](int x, int y) { rough(x, y) = sample({x + 0.5f, y + 0.5f}); });

    // Only edges get more samples: with the middle one, seven that share no row and no column.
    Image smooth = rough;
    // Edges are judged on the rough image, so pixels already smoothed don't sway their neighbours.
    smooth.ForEach([&](int x, int y) {
        constexpr int kSamples = 7;
        if (!IsEdge(rough, x, y)) return;
        // Starts at 1 because sample 0 would be the middle, which the rough pass has taken. Sample
        // 1 lies at about (0.64, 0.93) within the pixel.
        for (int i = 1; i < kSamples; i++)
            smooth(x, y) += sample(Vec2(x, y) + glm::fract(0.5f + Vec2(i, i * 3) / float(kSamples)));
        smooth(x, y) /= kSamples;
    });
    return smooth;
}

Grid<float> Coverage(const Image& image) {
    Grid<float> coverage(image.Size());
    coverage.ForEach([&](int x, int y) { coverage(x, y) = image.At(x, y).a; });
    return coverage;
}

// Widens the coverage by stamping a soft disc around pixels on its border and keeping the largest
// value.
Grid<float> Spread(const Grid<float>& coverage, float radius) {
    Grid<float> spread = coverage;
    const int reach = static_cast<int>(radius) + 1;
    coverage.ForEach([&](int x, int y) {
        const float cover = coverage.At(x, y);
        const float around = std::min(
            {coverage.At(x - 1, y), coverage.At(x + 1, y), coverage.At(x, y - 1), coverage.At(x, y + 1)});
        // An empty pixel has nothing to stamp, and one with four full neighbours is left to the
        // border, whose discs reach further out.
        if (cover == 0 || around == 1) return;
        for (int v = std::max(0, y - reach); v <= std::min(y + reach, spread.height - 1); v++) {
            for (int u = std::max(0, x - reach); u <= std::min(x + reach, spread.width - 1); u++) {
                // With radius 3, a full pixel gives 1 at distance 3, 0.5 at 3.5 and 0 at 4; a half
                // covered one gives 0.5 at 3.
                spread(u, v) =
                    std::max(spread(u, v), Clamp01(radius + cover - glm::length(Vec2(u - x, v - y))));
            }
        }
    });
    return spread;
}

// Fills only what the image leaves open: where alpha is 0.25, a full cover adds 0.75 of the
// colour. Coverage is a separate grid, so a dropped layer isn't read from rows that were just
// changed.
void Underlay(Image& image, const Grid<float>& coverage, Vec4 color, int drop) {
    image.ForEach(
        [&](int x, int y) { image(x, y) += color * coverage.At(x, y - drop) * (1 - image(x, y).a); });
}

}  // namespace

// The matrices apply from right to left: yaw turns the model first, then pitch, then roll. The
// angles are in degrees.
Mat4 Portrait::View() const {
    const Mat4 rolled = glm::rotate(Mat4(1), glm::radians(roll), {0, 0, 1});
    return glm::rotate(glm::rotate(rolled, glm::radians(pitch), {1, 0, 0}), glm::radians(-yaw), kUp);
}

Texture Render(const Parts& parts, const Portrait& portrait) {
    const Parts seen = Transformed(parts, portrait.View());
    const Window window = Frame(seen, portrait);
    // In canvas units: a side of 256 gives 17.9. The scale and the window's pixel then turn it
    // into the model's units.
    const float reach = std::min(std::max(portrait.size.x, portrait.size.y) * kOcclusionReach, kLongestReach);
    Image image = Trace(seen, window, reach * portrait.scale * window.pixel);
    if (const float width = portrait.outline * portrait.scale; width > 0) {
        Underlay(image, Spread(Coverage(image), width), {portrait.outlineColor, 1}, 0);
    }
    if (const float drop = portrait.shadow * portrait.scale; drop > 0) {
        Underlay(image, Blurred(Coverage(image), drop / 2), Vec4(kShadowColor, 1) * kShadowOpacity,
                 RoundToInt(drop));
    }

    Texture texture{.width = image.width, .height = image.height};
    for (const Vec4 color : image.values) {
        for (int channel = 0; channel < 4; channel++)
            texture.pixels.push_back(RoundToInt(Clamp01(color[channel]) * 255));
    }
    return texture;
}

}  // namespace Bake
