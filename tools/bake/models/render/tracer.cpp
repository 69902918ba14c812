/*
 * Finds what a ray along z meets first. The constructor sorts the parts front to back and lists
 * them in the tiles that their boxes touch, so Trace marches through few parts and can stop early.
 * Silhouette uses the same tracer on small windows to learn how much room the parts take.
 */
#include "bake/models/render/tracer.h"

namespace Bake {
namespace {

constexpr int kTile = 16;

// The z at which the ray enters the field, if that is in front of `back`.
std::optional<float> March(const Field& field, Vec2 at, float back, float shortestStep, float slack) {
    // Starts just in front of the box. If that is already within the slack, the loop is skipped
    // and this z is the answer.
    float z = field.bounds.max.z + shortestStep;
    float distance = field.At({at, z}) - slack;
    while (distance > 0) {
        if (z <= back) return std::nullopt;
        // The least step keeps a ray that grazes the surface from crawling.
        const float step = std::max(distance, shortestStep);
        const float next = field.At({at, z - step}) - slack;
        // Places the crossing between the two samples in proportion: distances 0.2 and -0.1 over a
        // step of 0.3 put it 0.2 further on.
        if (next <= 0) return z - step * distance / (distance - next);
        z -= step;
        distance = next;
    }
    return z;
}

Rect Flat(const Bounds& bounds) {
    return {bounds.min, bounds.max};
}

}  // namespace

Window Window::Around(const Rect& area, int longestSide) {
    const float pixel = std::max(area.Size().x, area.Size().y) / longestSide;
    // The 2 makes up for rounding down and leaves a rim: 10 by 5 units with a longest side of 40
    // gives 42 by 22 pixels of 0.25.
    return {area.Centre(), pixel, glm::ivec2(area.Size() / pixel) + 2};
}

Tracer::Tracer(const Parts& parts, const Window& window, float reach)
    : _window(window), _tiles(window.size / kTile + 1) {
    std::vector<const Part*> sorted;
    for (const Part& part : parts) sorted.push_back(&part);
    // Trace's early stop depends on this order.
    std::ranges::stable_sort(sorted, std::greater(),
                             [](const Part* part) { return part->shape->bounds.max.z; });
    for (const Part* part : sorted) {
        const Bounds bounds = Grown(part->shape->bounds, reach);
        const auto tileAt = [&](Vec2 point) {
            return glm::ivec2(
                glm::clamp(window.ToPixels(point) / float(kTile), Vec2(0), Vec2(_tiles.Size() - 1)));
        };
        // Pixels count downwards while y points up, so the first tile comes from the largest y.
        const glm::ivec2 first = tileAt({bounds.min.x, bounds.max.y}),
                         last = tileAt({bounds.max.x, bounds.min.y});
        for (int y = first.y; y <= last.y; y++) {
            for (int x = first.x; x <= last.x; x++) _tiles(x, y).push_back(part);
        }
    }
}

const std::vector<const Part*>& Tracer::Nearby(Vec2 at) const {
    return _tiles.At(int(at.x) / kTile, int(at.y) / kTile);
}

std::optional<Tracer::Hit> Tracer::Trace(Vec2 at, float slack) const {
    const Vec2 point = _window.ToModel(at);
    std::optional<Hit> hit;
    for (const Part* part : Nearby(at)) {
        const Bounds bounds = Grown(part->shape->bounds, slack);
        const float nearest = hit ? hit->point.z : -INFINITY;
        // The parts that follow begin no nearer than this one, so none of them can beat the hit.
        if (bounds.max.z < nearest) break;
        if (!Flat(bounds).Contains(point)) continue;
        // Passing the nearest hit as the back ends a march as soon as it falls behind that hit.
        const auto z =
            March(*part->shape, point, std::max(nearest, bounds.min.z), _window.pixel * 0.6f, slack);
        if (z && *z > nearest) hit = {part, {point, *z}};
    }
    return hit;
}

// Boxes can be larger than what they hold, so a coarse pass finds the covered rectangle and a
// finer pass within it tightens the result.
Rect Silhouette(const Parts& parts) {
    Rect area = Flat(Union(parts)->bounds);
    for (const int pixels : {40, 110}) {
        if (area.IsEmpty()) break;
        const Window window = Window::Around(area, pixels);
        const Tracer tracer(parts, window, window.pixel);
        // Inside out, and so empty until the first hit widens it.
        area = {Vec2(kEndless), Vec2(-kEndless)};
        for (int y = 0; y < window.size.y; y++) {
            for (int x = 0; x < window.size.x; x++) {
                const Vec2 at(x + 0.5f, y + 0.5f), point = window.ToModel(at);
                // The slack is about half a pixel's diagonal, so thin pieces that pass between
                // pixel centres still count.
                if (area.Contains(point) || !tracer.Trace(at, window.pixel * 0.7f)) continue;
                area = {glm::min(area.min, point - window.pixel / 2),
                        glm::max(area.max, point + window.pixel / 2)};
            }
        }
    }
    if (area.IsEmpty()) throw std::invalid_argument("nothing of the model is left to see");
    return area;
}

}  // namespace Bake
