// Which pixels of the window a picture changes from the last one drawn. A screen at rest then costs nothing
// to show, and one on which a little moves costs only the part around it: on a phone, that is the battery.
#pragma once

#include <array>

#include "engine/render/picture.h"

namespace Engine {

// Pixels from the bottom left, as a scissor takes them.
struct PixelBox {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const PixelBox&) const = default;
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
    std::vector<PixelBox> BoxesBefore(size_t batch) const;

private:
    // A triangle that moved too little to be seen.
    struct Shift {
        size_t list;
        size_t batch;
        size_t first;  // Index of its first corner.
        Rect reach;    // Where it was and where it is.
    };

    struct Changes {
        std::vector<Change> changed;
        std::vector<Shift> shifted;
    };

    void Compare(size_t list, const DrawList& now, Changes& changes) const;
    std::vector<Rect> Drawn(Changes& changes, const Picture& picture);
    size_t BatchOf(size_t list, size_t batch) const;
    void Remember(const Picture& picture, const std::vector<Shift>& left);

    static constexpr size_t kLists = 3;  // The canvas, and what lies under and over the world.
    static std::array<const DrawList*, kLists> ListsOf(const Picture& picture);

    Picture _last;
    std::vector<Change> _drawn;  // What the last picture changed, where it is drawn again.
    // The version of each batch's texture when the last picture was made: its pixels may change in place.
    std::array<std::vector<uint32_t>, kLists> _versions;
    bool _isKept = false;
};

}  // namespace Engine
