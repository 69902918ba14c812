// Where an object's rectangle lies in its parent's, in canvas units with y up.
//
//     popup.AddChild("Title", Place::Top({0, -40}, {640, 150}));  // Its centre 40 below the top edge.
//     popup.AddChild("Paper", Place::Fill({40, 120, 40, 220}));   // Left, top, right and bottom insets.
#pragma once

#include "engine/base/math.h"

namespace Engine {

struct Place {
    // The part of the parent that it follows, from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};  // The point of itself that is placed, and that it turns and scales around.
    Vec2 offset{0};    // Of the pivot from the anchors.
    Vec2 size{0};      // Added to the distance between the anchors.

    // A fixed size, with its centre at an offset from one point of the parent.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
        return {anchor, anchor, Vec2(0.5f), offset, size};
    }
    static Place Centre(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
    static Place Top(Vec2 offset, Vec2 size) { return At({0.5f, 1}, offset, size); }
    static Place Bottom(Vec2 offset, Vec2 size) { return At({0.5f, 0}, offset, size); }
    static Place Left(Vec2 offset, Vec2 size) { return At({0, 0.5f}, offset, size); }
    static Place Right(Vec2 offset, Vec2 size) { return At({1, 0.5f}, offset, size); }
    static Place TopLeft(Vec2 offset, Vec2 size) { return At({0, 1}, offset, size); }
    static Place TopRight(Vec2 offset, Vec2 size) { return At({1, 1}, offset, size); }
    static Place BottomLeft(Vec2 offset, Vec2 size) { return At({0, 0}, offset, size); }
    static Place BottomRight(Vec2 offset, Vec2 size) { return At({1, 0}, offset, size); }

    // In the middle of the parent, or wherever the parent's layout group puts it.
    static Place Sized(float width, float height) { return Centre({0, 0}, {width, height}); }

    // Stretched over a part of the parent, less the insets.
    static Place Between(Vec2 anchorMin, Vec2 anchorMax, Insets in = {}) {
        return {anchorMin, anchorMax, Vec2(0.5f), Vec2(in.left - in.right, in.bottom - in.top) / 2.0f,
                -Vec2(in.left + in.right, in.top + in.bottom)};
    }
    static Place Fill(Insets insets = {}) { return Between({0, 0}, {1, 1}, insets); }
    static Place Fill(float inset) { return Fill(Insets::All(inset)); }

    // As wide as the parent less a margin at each side, a gap away from its top or bottom edge. When its
    // height changes it grows away from that edge.
    static Place TopBand(float height, float gap = 0, float margin = 0) {
        return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -gap}, {-2 * margin, height}};
    }
    static Place BottomBand(float height, float gap = 0, float margin = 0) {
        return {{0, 0}, {1, 0}, {0.5f, 0}, {0, gap}, {-2 * margin, height}};
    }

    // The same rectangle, turning, scaling and growing from another of its points.
    Place WithPivot(Vec2 newPivot) const {
        return {anchorMin, anchorMax, newPivot, offset + (newPivot - pivot) * size, size};
    }

    bool operator==(const Place&) const = default;
};

}  // namespace Engine
