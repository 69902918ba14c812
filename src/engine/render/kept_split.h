// How many of the canvas's first batches are kept as one picture under the rest. A box in which none of them
// changed is laid from that picture before what lies above is drawn: on a software driver a menu's dense
// layers, such as a map under its whole screen, cost more to fill than all that moves over them.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/picture_changes.h"

namespace Engine {

class KeptSplit {
public:
    // Follows what a picture changed, and once a second chooses the split that would have filled the fewest
    // pixels in that time. Gives whether the split moved, so that what is kept must be drawn anew.
    bool Follow(const DrawList& canvas, const std::vector<PictureChanges::Change>& changes,
                const Rect& stage);
    size_t Batches() const { return _batches; }

    static constexpr int kPicturesPerSplit = 60;
    // Below this many, keeping the first batches as one picture saves less than laying it costs.
    static constexpr size_t kFewestKept = 2;
    // What laying a box from the kept picture costs, in layers of pixels drawn over it.
    static constexpr float kLayingCost = 0.5f;

private:
    // Whether batch `batch` draws anything within `rect`. A world or a model counts everywhere.
    static bool Covers(const DrawList& canvas, size_t batch, const Rect& bounds, const Rect& rect);
    float Saved(size_t split) const;

    // The area of each layer that a split at each place would not have drawn again since the last choice.
    std::vector<float> _saved;
    float _changed = 0;  // Area that changed in that time, each box of which is laid from the kept picture.
    size_t _batches = 0;
    int _pictures = 0;
};

}  // namespace Engine
