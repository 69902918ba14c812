// Which pixels of the window a picture changes from the last one drawn. A screen at rest then costs nothing
// to show, and one on which a little moves costs only the part around it: on a phone, that is the battery.
#pragma once

#include <array>
#include <span>

#include "engine/render/picture.h"

namespace Engine {

// Pixels from the bottom left, as a scissor takes them.
struct PixelBox {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    PixelBox Union(const PixelBox& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool operator==(const PixelBox&) const = default;
};

// How much of a window of that size the boxes cover, from 0 to 1 when they do not overlap.
float ShareOfWindow(std::span<const PixelBox> boxes, glm::ivec2 window);

// How lively a picture's change from the last one drawn was, for a window to pace itself by.
struct PictureMotion {
    float share = 0;  // Of the window, drawn again.
    // The farthest that anything drawn again moved, in points, which are pixels but on a dense display;
    // infinite for the world.
    float fastest = 0;
};

class PictureChanges {
public:
    // A few boxes around the parts of the window in which this picture differs from the one last drawn; the
    // whole window the first time and after Forget, none when nothing changed that could be seen. Unless it
    // gives none, this is the one drawn from then on.
    std::vector<PixelBox> Of(const Picture& picture);
    // As when what the window shows was lost.
    void Forget() { _isKept = false; }

    // A part of the canvas that changed, and the canvas batch in which it is drawn; a world counts as the
    // batch it is placed in.
    struct Change {
        Rect rect;
        size_t batch;
    };

    // What the picture last given to Of changed, and a few boxes around what it changed before `batch`.
    const std::vector<Change>& LastChanges() const { return _drawn; }
    // How far anything that the last picture given to Of drew again had moved, in points. What came, went or
    // changed its paint counts only by its boxes, and so do specks.
    float LastFastest() const { return _fastest; }
    std::vector<PixelBox> BoxesBefore(size_t batch) const;

private:
    // A triangle that moved too little to be seen.
    struct Shift {
        size_t list;
        size_t batch;
        size_t batchBefore;  // Its batch in the picture drawn before.
        size_t first;        // Index of its first corner.
        Rect reach;          // Where it was and where it is.
    };

    struct Changes {
        std::vector<Change> changed;
        std::vector<Shift> shifted;
        float fastest = 0;  // In canvas units.
    };

    void Compare(size_t list, const DrawList& now, Changes& changes) const;
    // Batch `i` of what was drawn with batch `j` of what is to be drawn.
    void Compare(size_t list, const DrawList& before, size_t i, const DrawList& now, size_t j,
                 Changes& changes) const;
    std::vector<Rect> Drawn(Changes& changes, const Picture& picture);
    size_t BatchOf(size_t list, size_t batch) const;
    void Remember(const Picture& picture, const std::vector<Shift>& left);

    static constexpr size_t kLists = 3;  // The canvas, and what lies under and over the world.
    static std::array<const DrawList*, kLists> ListsOf(const Picture& picture);

    Picture _last;
    std::vector<Change> _drawn;  // What the last picture changed, where it is drawn again.
    float _fastest = 0;
    // The version of each batch's texture when the last picture was made: its pixels may change in place.
    std::array<std::vector<uint32_t>, kLists> _versions;
    bool _isKept = false;
};

}  // namespace Engine
