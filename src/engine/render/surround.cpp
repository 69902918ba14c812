/*
 * Covers the window outside the game with a gradient and faint diamonds, one strip per side, then
 * lays a shadow over the strips that fades away from the game's edges.
 */
#include "engine/render/surround.h"

namespace Engine {
namespace {

constexpr Color kTop = Color::Hex(0x2F5FD0);
constexpr Color kBottom = Color::Hex(0x3A2388);
constexpr Color kDiamond = kWhite.WithAlpha(0.05f);
constexpr Color kShadow = Color::Hex(0x0E0A30, 0.6f);
constexpr float kDiamondsHigh = 11;
constexpr float kShadowWidth = 0.05f;  // Of the window's height.

void PaintSide(DrawList& list, const Rect& window, const Rect& side) {
    if (side.IsEmpty()) return;
    list.PushClip(side);
    // The gradient spans the whole window and the clip cuts it to the strip, so colours and
    // diamonds run on unbroken where two strips meet.
    list.AddQuad({}, {{{window.min, {}, kBottom},
                       {{window.max.x, window.min.y}, {}, kBottom},
                       {window.max, {}, kTop},
                       {{window.min.x, window.max.y}, {}, kTop}}});
    const float step = window.Size().y / kDiamondsHigh;
    const Vec2 across(step / 2, 0), up(0, step / 2);
    // Enough to pass both edges from the centre: at 1920 by 1080 a step is 98.2, 960 / 98.2 is cut
    // to 9, and with 1 added the columns run from -10 to 10.
    const int columns = static_cast<int>(window.Size().x / 2 / step) + 1;
    for (int column = -columns; column <= columns; ++column) {
        for (int row = 0; row <= kDiamondsHigh; ++row) {
            const Vec2 centre(window.Centre().x + column * step, window.min.y + row * step);
            list.AddQuad({}, {{{centre - up, {}, kDiamond.WithAlpha(0)},
                               {centre + across, {}, kDiamond},
                               {centre + up, {}, kDiamond.WithAlpha(kDiamond.a * 2)},
                               {centre - across, {}, kDiamond}}});
        }
    }
    list.PopClip();
}

void PaintShadow(DrawList& list, Vec2 from, Vec2 to, Vec2 outward) {
    const Color gone = kShadow.WithAlpha(0);
    list.AddQuad(
        {}, {{{from, {}, kShadow}, {to, {}, kShadow}, {to + outward, {}, gone}, {from + outward, {}, gone}}});
}

}  // namespace

void PaintSurround(DrawList& list, const Rect& window, const Rect& game) {
    // Left and right take the window's full height, the other two only the game's width, so strips
    // do not overlap. A side without room is empty and skipped.
    PaintSide(list, window, {window.min, {game.min.x, window.max.y}});
    PaintSide(list, window, {{game.max.x, window.min.y}, window.max});
    PaintSide(list, window, {{game.min.x, window.min.y}, {game.max.x, game.min.y}});
    PaintSide(list, window, {{game.min.x, game.max.y}, {game.max.x, window.max.y}});

    const float width = window.Size().y * kShadowWidth;
    const Vec2 topLeft(game.min.x, game.max.y), bottomRight(game.max.x, game.min.y);
    PaintShadow(list, game.min, topLeft, {-width, 0});
    PaintShadow(list, bottomRight, game.max, {width, 0});
    PaintShadow(list, game.min, bottomRight, {0, -width});
    PaintShadow(list, topLeft, game.max, {0, width});
}

}  // namespace Engine
