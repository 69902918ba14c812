/*
 * Turns an image into textured quads. Draw first places the whole picture, then cuts it to the
 * part that the rectangle and the fill leave visible, and picks one way to cover that part:
 * sector, octagon, tiles, slices or a single quad. Texture coordinates come from the uncut patch,
 * so cutting crops the picture and never squeezes it.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/painter.h"

namespace Engine {
namespace {

// Keeps a tiny or zero detailScale from dividing by zero or flooding the list: a side of 100 units
// gets at most 25 tiles.
constexpr float kSmallestTile = 4;

// A rectangle and the part of the page that it shows. Unlike Sprite::Uv, uv.min belongs to rect.min.
struct Patch {
    Rect rect;
    Rect uv;

    // With a rect from 0 to 100 and a uv from 0.2 to 0.4, the point 25 maps to 0.25. A uv that
    // runs backwards works as well, since its size is then negative.
    Vec2 UvAt(Vec2 point) const { return uv.min + uv.Size() * (point - rect.min) / rect.Size(); }
};

// Draws patches of one image, cut to its visible part.
struct Brush {
    // These are references, so a brush must not outlive the Draw call that makes it.
    const Painter& painter;
    const Image& image;
    Paint paint;
    Rect visible;

    DrawVertex Vertex(const Patch& patch, Vec2 point) const {
        Color color = image.color;
        if (image.gradient) {
            // Measured over the object's whole rectangle, so that the gradient runs on across
            // slices and tiles, and a bar filling from the bottom uncovers it instead of squeezing
            // it.
            const float height = InverseLerp(painter.rect.min.y, painter.rect.max.y, point.y);
            color = color * Lerp(image.gradient->bottom, image.gradient->top, height);
        }
        return painter.Vertex(point, patch.UvAt(point), color);
    }

    void Draw(const Patch& patch) const {
        const Rect shown = patch.rect.Intersection(visible);
        if (shown.IsEmpty()) return;
        painter.list.AddQuad(paint, {Vertex(patch, shown.min), Vertex(patch, {shown.max.x, shown.min.y}),
                                     Vertex(patch, shown.max), Vertex(patch, {shown.min.x, shown.max.y})});
    }
};

Patch WholePatch(const Image& image, const Rect& rect) {
    if (!image.sprite) return {rect, {}};
    const Rect uv = image.sprite.Uv();
    // Swaps the vertical ends, so that uv.min lies at rect.min as Patch requires.
    Patch patch{rect, {{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}}};
    if (image.fit == Image::Fit::Contain || image.fit == Image::Fit::Cover) {
        const Vec2 ratio = rect.Size() / image.sprite.Size();
        // A 100 by 50 sprite in a 200 by 200 rectangle has the ratios 2 and 4. Contain takes 2 and
        // shows it at 200 by 100; Cover takes 4 and makes it 400 by 200, which Draw then crops to
        // the rectangle.
        const float scale =
            image.fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        patch.rect = Rect::Around(rect.Centre(), image.sprite.Size() * scale);
    }
    return patch;
}

// A width of 200 filled to 0.25 from the left loses 150 at its right end and keeps 50. The round
// fills match no case and keep the whole rectangle, which DrawSector divides itself.
Rect FilledPart(Rect rect, Image::Fill from, float amount) {
    const Vec2 empty = rect.Size() * (1 - Clamp01(amount));
    if (from == Image::Fill::Left) rect.max.x -= empty.x;
    if (from == Image::Fill::Right) rect.min.x += empty.x;
    if (from == Image::Fill::Bottom) rect.max.y -= empty.y;
    if (from == Image::Fill::Top) rect.min.y += empty.y;
    return rect;
}

// The slices close in around the filled part, so that a bar keeps both of its round ends.
void DrawSlices(const Brush& brush, const Patch& whole) {
    const Sprite& sprite = brush.image.sprite;
    const Insets border = sprite.Border();
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};

    // Corners that do not fit shrink evenly and stay round.
    const Vec2 corners = glm::max(low + high, Vec2(1e-3f));
    // How many times both corners together fit along each axis. With 40 units of corners in a
    // rectangle of 200 by 30 that is 5 and 0.75, so all corners shrink to 0.75.
    const Vec2 room = whole.rect.Size() / corners;
    const float scale = std::min({brush.image.detailScale, room.x, room.y});
    // A short fill may narrow the corners further on its own axis alone. If only 20 of those 200
    // units are filled, the corners are drawn at 0.5 across and still at 0.75 upwards.
    const Vec2 scales = glm::min(Vec2(scale), brush.visible.Size() / corners);

    const Rect& rect = brush.visible;
    // Negative upwards, because the patch runs its uv backwards there; the sums below then hold
    // for both axes.
    const Vec2 uvPerUnit = whole.uv.Size() / sprite.Size();
    const std::array at{rect.min, rect.min + low * scales, rect.max - high * scales, rect.max};
    const std::array uv{whole.uv.min, whole.uv.min + low * uvPerUnit, whole.uv.max - high * uvPerUnit,
                        whole.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            brush.Draw({{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                        {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}});
        }
    }
}

void DrawTiles(const Brush& brush, const Patch& whole) {
    const Vec2 tile = glm::max(brush.image.sprite.Size() * brush.image.detailScale, Vec2(kSmallestTile));
    // Rounded up, and the brush crops what hangs over: 100 units with tiles of 30 take four, the
    // last cut to 10. The grid starts from the whole rectangle, so a growing fill uncovers tiles
    // without moving them.
    const glm::ivec2 count = glm::ceil(whole.rect.Size() / tile);
    const auto corner = [&](int x, int y) { return whole.rect.min + tile * Vec2(x, y); };
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) brush.Draw({{corner(x, y), corner(x + 1, y + 1)}, whole.uv});
    }
}

// A fan of eighths, each ending at a corner or the middle of a side.
void DrawSector(const Brush& brush, const Patch& whole) {
    const float direction = brush.image.fill == Image::Fill::Clockwise ? 1 : -1;
    const auto rim = [&](float eighths) {
        const Vec2 ray{direction * std::sin(eighths * kPi / 4), std::cos(eighths * kPi / 4)};
        // Pushes the point out from the circle to the square around it: one eighth, at 45 degrees,
        // lands exactly on the corner (1, 1).
        const Vec2 onSquare = ray / std::max(std::abs(ray.x), std::abs(ray.y));
        return brush.Vertex(whole, brush.visible.Centre() + onSquare * brush.visible.Size() / 2.0f);
    };
    const DrawVertex centre = brush.Vertex(whole, brush.visible.Centre());
    const float end = brush.image.fillAmount * 8;
    // Each quad covers a quarter turn by way of its corner. A fill of 0.3 ends at 2.4 eighths: one
    // full quad, then one from 2 to 2.4 whose last two points coincide.
    for (float from = 0; from < end; from += 2) {
        brush.painter.list.AddQuad(
            brush.paint, {centre, rim(from), rim(std::min(from + 1, end)), rim(std::min(from + 2, end))});
    }
}

// The rectangle with its corners cut along the circle inside it: an octagon whose sides touch the circle.
void DrawRound(const Brush& brush, const Patch& whole) {
    // About 0.414, which puts the ends of each side where the neighbouring tangents of the circle
    // meet.
    const float cut = std::tan(kPi / 8);
    const std::array<Vec2, 8> rim{Vec2(1, cut), {cut, 1},   {-cut, 1}, {-1, cut},
                                  {-1, -cut},   {-cut, -1}, {cut, -1}, {1, -cut}};
    const auto at = [&](Vec2 point) {
        return brush.Vertex(whole, brush.visible.Centre() + point * brush.visible.Size() / 2.0f);
    };
    const DrawVertex centre = at(Vec2(0));
    for (size_t first = 0; first < rim.size(); first += 2) {
        // Each quad takes the centre and two edges of the octagon; the remainder brings the last
        // one back to the first point.
        brush.painter.list.AddQuad(
            brush.paint, {centre, at(rim[first]), at(rim[first + 1]), at(rim[(first + 2) % rim.size()])});
    }
}

}  // namespace

void Image::Draw(const Painter& painter) {
    if (color.a <= 0 || fillAmount <= 0 || painter.rect.IsEmpty() || !painter.MayShow()) return;
    if (!sprite && fit == Fit::Contain) return;  // An icon that has not been given its picture yet.

    const Patch whole = WholePatch(*this, painter.rect);
    const Brush brush{painter, *this, Paint{sprite ? sprite.Page() : nullptr, additive, painter.grey},
                      FilledPart(whole.rect.Intersection(painter.rect), fill, fillAmount)};
    // Tested first, so a partial round fill ignores borders and tiling and spreads the sprite over
    // the patch.
    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
        DrawSector(brush, whole);
    } else if (isRound && brush.visible == whole.rect) {
        DrawRound(brush, whole);
    } else if (sprite && fit == Fit::Tile) {
        DrawTiles(brush, whole);
    } else if (sprite && fit == Fit::Stretch && sprite.Border() != Insets{}) {
        DrawSlices(brush, whole);
    } else {
        brush.Draw(whole);
    }
}

Component* Image::CloneOnto(Object& copy) const {
    return &copy.Add<Image>(*this);
}

}  // namespace Engine
