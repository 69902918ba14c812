#include "engine/render/kept_split.h"

namespace Engine {

using Batch = DrawList::Batch;

// A change drawn in a batch at or above the split is laid from the kept picture and saves the layers below
// the split that reach into it. One below the split draws the kept batches again in its box, and then the
// rest, as if nothing were kept: it saves nothing.
bool KeptSplit::Follow(const DrawList& canvas, const std::vector<PictureChanges::Change>& changes,
                       const Rect& stage) {
    const std::span<const Batch> batches = canvas.Batches();
    std::vector<Rect> bounds;
    for (const Batch& batch : batches)
        bounds.push_back(batch.kind == Batch::Kind::Shapes ? canvas.ShapesBounds(batch) : stage);
    // Each batch's changes in this picture, as one rectangle around them all and their area: a scroll
    // changes every triangle on the screen, and each is then not compared with every batch under it.
    std::vector<std::pair<Rect, float>> changed(batches.size() + 1, {Rect::Nothing(), 0.0f});
    for (const auto& [rect, batch] : changes) {
        const Rect seen = rect.Intersection(stage);
        if (seen.IsEmpty()) continue;
        auto& [around, area] = changed[std::min(batch, batches.size())];
        around = around.Union(seen);
        area += seen.Size().x * seen.Size().y;
        _changed += seen.Size().x * seen.Size().y;
    }
    for (size_t below = 0; below < changed.size(); ++below) {
        const auto& [around, area] = changed[below];
        if (area == 0) continue;
        if (_saved.size() <= below) _saved.resize(below + 1, 0);
        float layers = 0;
        for (size_t batch = 0; batch < below; ++batch) {
            layers += Covers(canvas, batch, bounds[batch], around);
            _saved[batch + 1] += layers * area;
        }
    }
    if (++_pictures < kPicturesPerSplit) return false;
    size_t best = 0;
    for (size_t split = kFewestKept; split < _saved.size(); ++split) {
        if (Saved(split) > Saved(best)) best = split;
    }
    // Moving the split draws the kept picture anew: about one layer over the whole stage.
    const float moving = stage.Size().x * stage.Size().y;
    const size_t chosen = Saved(best) > Saved(_batches) + moving ? best : _batches;
    _saved.clear();
    _changed = 0;
    _pictures = 0;
    return std::exchange(_batches, chosen) != chosen;
}

float KeptSplit::Saved(size_t split) const {
    if (split == 0) return 0;
    return (split < _saved.size() ? _saved[split] : 0) - kLayingCost * _changed;
}

bool KeptSplit::Covers(const DrawList& canvas, size_t batch, const Rect& bounds, const Rect& rect) {
    if (bounds.Intersection(rect).IsEmpty()) return false;
    const Batch& shapes = canvas.Batches()[batch];
    if (shapes.kind != Batch::Kind::Shapes) return true;
    for (size_t i = 0; i + 2 < shapes.indices.size(); i += 3) {
        if (!canvas.TriangleBounds(shapes, i).Intersection(rect).IsEmpty()) return true;
    }
    return false;
}

}  // namespace Engine
