#include "engine/render/picture_changes.h"

#include <cstring>
#include <limits>

#include "engine/content/mesh.h"

namespace Engine {
namespace {

using Batch = DrawList::Batch;

constexpr float kModelMargin = 1.35f;  // In radii: room for a model's outline.
constexpr int kPixelMargin = 2;        // For filtering and rounding at the edges of what changed.
// A shape that has moved less than this since it was drawn, in pixels, is drawn again only along with
// something that changed more: drifting clouds then cost a picture every few frames, not every one.
constexpr float kUnseenShift = 0.25f;
// A glyph's edge is as sharp as its scale: one that grows or shrinks a little, as a breathing button does,
// changes it by less than the eye can tell.
constexpr float kUnseenSharpness = 0.01f;
// Each box costs a pass over the picture in which the driver is handed only what reaches into it: about what
// filling this many more pixels costs. Small changes far apart are then drawn as boxes of their own, not as
// one that spans the screen between them.
constexpr float kPixelsPerBox = 4096;
constexpr size_t kMostBoxes = 16;
// What is smaller than this across, in points, such as a particle, moves without being counted: a speck that
// dies and is born elsewhere in the same place of the list would seem to jump across the screen.
constexpr float kSpeckPoints = 24;

enum class Likeness { Same, Shifted, Changed };

// Shifted: only moved, by less than `shift` in canvas units, with its edge as sharp as the eye can tell.
Likeness Compare(const DrawList& a, const Batch& batchA, const DrawList& b, const Batch& batchB, size_t first,
                 float shift) {
    Likeness likeness = Likeness::Same;
    for (size_t i = first; i < first + 3; ++i) {
        const DrawList::Vertex& x = a.Vertices()[batchA.indices[i]];
        const DrawList::Vertex& y = b.Vertices()[batchB.indices[i]];
        if (std::memcmp(&x, &y, sizeof x) == 0) continue;
        if (x.uv != y.uv || x.color != y.color || x.effect.x != y.effect.x) return Likeness::Changed;
        if (std::abs(x.effect.y - y.effect.y) > kUnseenSharpness * std::abs(x.effect.y))
            return Likeness::Changed;
        if (glm::any(glm::greaterThanEqual(glm::abs(x.position - y.position), Vec2(shift)))) {
            return Likeness::Changed;
        }
        likeness = Likeness::Shifted;
    }
    return likeness;
}

// How far a triangle's farthest corner moved, when it is no speck such as a particle.
float Moved(const DrawList& a, const Batch& batchA, const DrawList& b, const Batch& batchB, size_t first,
            float speck) {
    const Vec2 size = b.TriangleBounds(batchB, first).Size();
    if (std::max(size.x, size.y) < speck) return 0;
    float farthest = 0;
    for (size_t i = first; i < first + 3; ++i) {
        farthest = std::max(farthest, glm::length(a.Vertices()[batchA.indices[i]].position -
                                                  b.Vertices()[batchB.indices[i]].position));
    }
    return farthest;
}

// How far the reach of any model moved: its centre, and its edge as it turned or grew.
float Moved(std::span<const Model> a, std::span<const Model> b, float speck) {
    float farthest = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (2 * b[i].Radius() < speck) continue;
        float turned = 0;
        for (int axis = 0; axis < 3; ++axis) {
            turned = std::max(turned, glm::length(Vec3(a[i].pose[axis]) - Vec3(b[i].pose[axis])));
        }
        farthest = std::max(
            farthest, glm::length(Vec2(a[i].pose[3]) - Vec2(b[i].pose[3])) + turned * a[i].mesh->radius);
    }
    return farthest;
}

Rect ModelBounds(std::span<const Model> models) {
    Rect bounds = Rect::Nothing();
    for (const Model& model : models) {
        const Vec2 centre(model.pose[3]);
        const Vec2 reach(model.Radius() * kModelMargin);
        bounds = bounds.Union({centre - reach, centre + reach});
    }
    return bounds;
}

Rect BatchBounds(const DrawList& list, const Batch& batch, const Rect& stage) {
    switch (batch.kind) {
        case Batch::Kind::Shapes: return list.ShapesBounds(batch);
        case Batch::Kind::Models: return ModelBounds(batch.models);
        case Batch::Kind::World: return stage;
    }
    return stage;
}

// Batches that can be paired: the same kind of thing from the same page, clipped alike.
bool IsAlike(const Batch& a, const Batch& b) {
    return a.kind == b.kind && a.texture == b.texture && a.clip == b.clip;
}

// Where a batch draws, a rectangle for each of its triangles.
std::vector<Rect> PartsOf(const DrawList& list, const Batch& batch, const Rect& stage) {
    if (batch.kind != Batch::Kind::Shapes) return {BatchBounds(list, batch, stage)};
    std::vector<Rect> parts;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) parts.push_back(list.TriangleBounds(batch, i));
    return parts;
}

bool IsSameView(const ModelView& a, const ModelView& b) {
    return a.view == b.view && a.projection == b.projection && a.floor == b.floor && a.models == b.models;
}

uint32_t VersionOf(const Batch& batch) {
    return batch.texture ? batch.texture->version : 0;
}

std::vector<uint32_t> VersionsOf(const DrawList& list) {
    std::vector<uint32_t> versions;
    for (const Batch& batch : list.Batches()) versions.push_back(VersionOf(batch));
    return versions;
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

// Gathers the rectangles into a few boxes, each joining those that cost least to draw together.
std::vector<Rect> Gathered(const std::vector<Rect>& rects, float boxCost) {
    std::vector<Rect> boxes;
    const auto growth = [](const Rect& a, const Rect& b) { return Area(a.Union(b)) - Area(a) - Area(b); };
    for (const Rect& rect : rects) {
        if (rect.IsEmpty()) continue;
        const auto nearest =
            std::ranges::min_element(boxes, {}, [&](const Rect& box) { return growth(box, rect); });
        if (nearest != boxes.end() && growth(*nearest, rect) <= boxCost) {
            *nearest = nearest->Union(rect);
            continue;
        }
        boxes.push_back(rect);
        if (boxes.size() <= kMostBoxes) continue;
        std::pair<size_t, size_t> cheapest{0, 1};
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (growth(boxes[i], boxes[j]) < growth(boxes[cheapest.first], boxes[cheapest.second])) {
                    cheapest = {i, j};
                }
            }
        }
        boxes[cheapest.first] = boxes[cheapest.first].Union(boxes[cheapest.second]);
        boxes.erase(boxes.begin() + cheapest.second);
    }
    return boxes;
}

float BoxCost(const Stage& stage) {
    return kPixelsPerBox / (stage.PixelsPerUnit() * stage.PixelsPerUnit());
}

// The whole window, in the stage's canvas units.
Rect WindowOnCanvas(const Picture& picture) {
    const Stage& stage = picture.stage;
    const Vec2 unitsPerPixel = stage.canvas.Size() / Vec2(stage.size);
    return {stage.canvas.min - Vec2(stage.origin) * unitsPerPixel,
            stage.canvas.min + Vec2(picture.windowSize - stage.origin) * unitsPerPixel};
}

int64_t Area(const PixelBox& box) {
    return box.IsEmpty() ? 0 : int64_t(box.max.x - box.min.x) * (box.max.y - box.min.y);
}

// Joins boxes that one box around both draws for less than the two and the cost of a box: in pixels, with
// their margins, those gathered apart may overlap, and a pixel in two boxes is drawn twice.
void JoinNear(std::vector<PixelBox>& boxes) {
    const auto joinable = [](const PixelBox& a, const PixelBox& b) {
        return Area(a.Union(b)) - Area(a) - Area(b) <= kPixelsPerBox;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (auto a = boxes.begin(); a != boxes.end() && !joined; ++a) {
            const auto b =
                std::find_if(a + 1, boxes.end(), [&](const PixelBox& box) { return joinable(*a, box); });
            if (b == boxes.end()) continue;
            *a = a->Union(*b);
            boxes.erase(b);
            joined = true;
        }
    }
}

// The pixels of the window that the rectangles reach within a part of the canvas, and a margin.
std::vector<PixelBox> PixelBoxes(const std::vector<Rect>& rects, const Picture& picture, const Rect& within) {
    const Stage& stage = picture.stage;
    std::vector<PixelBox> boxes;
    for (const Rect& rect : rects) {
        const Rect shown = rect.Intersection(within);
        if (shown.IsEmpty()) continue;
        const PixelBox box{stage.origin + glm::ivec2(glm::floor(stage.ToPixels(shown.min))) - kPixelMargin,
                           stage.origin + glm::ivec2(glm::ceil(stage.ToPixels(shown.max))) + kPixelMargin};
        boxes.push_back({glm::max(box.min, 0), glm::min(box.max, picture.windowSize)});
    }
    JoinNear(boxes);
    return boxes;
}

}  // namespace

float ShareOfWindow(std::span<const PixelBox> boxes, glm::ivec2 window) {
    int64_t area = 0;
    for (const PixelBox& box : boxes) area += Area(box);
    return float(area) / std::max(float(window.x) * float(window.y), 1.0f);
}

std::array<const DrawList*, PictureChanges::kLists> PictureChanges::ListsOf(const Picture& picture) {
    return {&picture.canvas, &picture.world.under, &picture.world.over};
}

std::vector<PixelBox> PictureChanges::Of(const Picture& picture) {
    const PixelBox window{glm::ivec2(0), picture.windowSize};
    const Stage& stage = picture.stage;
    const bool sameFrame = _isKept && picture.windowSize == _last.windowSize &&
                           stage.origin == _last.stage.origin && stage.size == _last.stage.size &&
                           stage.canvas == _last.stage.canvas;
    if (!sameFrame) {
        Remember(picture, {});
        _drawn = {{WindowOnCanvas(picture), 0}};
        return {window};
    }

    Changes changes;
    for (size_t list = 0; list < kLists; ++list) Compare(list, *ListsOf(picture)[list], changes);
    if (!IsSameView(_last.world.solids, picture.world.solids)) {
        changes.changed.push_back({stage.canvas, BatchOf(1, 0)});
        changes.fastest = std::numeric_limits<float>::infinity();
    }
    if (std::ranges::none_of(changes.changed, [&](const Change& change) {
            return !change.rect.Intersection(stage.canvas).IsEmpty();
        })) {
        return {};  // What shows is still the picture remembered.
    }
    const std::vector<Rect> drawn = Drawn(changes, picture);
    Remember(picture, changes.shifted);
    _fastest = changes.fastest * stage.PixelsPerUnit() / picture.pixelsPerPoint;

    return PixelBoxes(drawn, picture, stage.canvas);
}

// The boxes to draw. A shifted triangle is drawn along where it reaches into one, or shares a corner with one
// that is; the others are left in `changes.shifted`, and show where they were.
std::vector<PixelBox> PictureChanges::BoxesBefore(size_t batch) const {
    std::vector<Rect> rects;
    for (const Change& change : _drawn) {
        if (change.batch < batch) rects.push_back(change.rect);
    }
    return PixelBoxes(Gathered(rects, BoxCost(_last.stage)), _last, WindowOnCanvas(_last));
}

// The canvas batch in which a batch of one of the lists is drawn: those of the world in the world's.
size_t PictureChanges::BatchOf(size_t list, size_t batch) const {
    if (list == 0) return batch;
    const std::span<const Batch> canvas = _last.canvas.Batches();
    const auto world = std::ranges::find(canvas, Batch::Kind::World, &Batch::kind);
    return world == canvas.end() ? 0 : world - canvas.begin();
}

std::vector<Rect> PictureChanges::Drawn(Changes& changes, const Picture& picture) {
    const auto lists = ListsOf(picture);
    const auto corners = [&](const Shift& shift) {
        const std::vector<uint32_t>& indices = lists[shift.list]->Batches()[shift.batch].indices;
        return std::array{std::pair{shift.list, indices[shift.first]},
                          std::pair{shift.list, indices[shift.first + 1]},
                          std::pair{shift.list, indices[shift.first + 2]}};
    };
    _drawn = changes.changed;
    std::vector<Rect> drawn;
    for (const Change& change : changes.changed) drawn.push_back(change.rect);
    const float boxCost = BoxCost(picture.stage);
    std::vector<Rect> boxes = Gathered(drawn, boxCost);
    std::vector<std::pair<size_t, uint32_t>> drawnCorners;
    for (bool grew = true; grew;) {
        grew = false;
        std::erase_if(changes.shifted, [&](const Shift& shift) {
            const auto own = corners(shift);
            const bool along =
                std::ranges::any_of(
                    boxes, [&](const Rect& box) { return !box.Intersection(shift.reach).IsEmpty(); }) ||
                std::ranges::any_of(own, [&](const auto& corner) {
                    return std::ranges::find(drawnCorners, corner) != drawnCorners.end();
                });
            if (!along) return false;
            drawn.push_back(shift.reach);
            _drawn.push_back({shift.reach, BatchOf(shift.list, shift.batch)});
            drawnCorners.insert(drawnCorners.end(), own.begin(), own.end());
            grew = true;
            return true;
        });
        if (grew) boxes = Gathered(drawn, boxCost);
    }
    return boxes;
}

// Paired by their places in the two lists, batch for batch and triangle for triangle. A pixel outside what
// is drawn is then covered by the same triangles in the same order, with the same paint, as when it was
// drawn. Where a shape moved into another draw call, the batches are paired from the first and from the last
// as far as they are alike, and those between, drawn in the same order between them, change only where their
// own triangles lie: a sprite that drifts over another need not redraw the whole screen.
void PictureChanges::Compare(size_t list, const DrawList& now, Changes& changes) const {
    const DrawList& before = *ListsOf(_last)[list];
    const std::span<const Batch> old = before.Batches(), batches = now.Batches();
    const size_t common = std::min(old.size(), batches.size());
    size_t first = 0, last = 0;
    while (first < common && IsAlike(old[first], batches[first])) ++first;
    while (first + last < common && IsAlike(old[old.size() - 1 - last], batches[batches.size() - 1 - last])) {
        ++last;
    }
    for (size_t i = 0; i < first; ++i) Compare(list, before, i, now, i, changes);
    for (size_t i = 1; i <= last; ++i)
        Compare(list, before, old.size() - i, now, batches.size() - i, changes);
    const Rect stage = _last.stage.canvas;
    const auto between = [&](const DrawList& drawn, std::span<const Batch> all, size_t end) {
        for (size_t i = first; i < end; ++i) {
            for (const Rect& rect : PartsOf(drawn, all[i], stage))
                changes.changed.push_back({rect, BatchOf(list, first)});
        }
    };
    between(before, old, old.size() - last);
    between(now, batches, batches.size() - last);
}

void PictureChanges::Compare(size_t list, const DrawList& before, size_t i, const DrawList& now, size_t j,
                             Changes& changes) const {
    const Rect stage = _last.stage.canvas;
    const float unseen = kUnseenShift / _last.stage.PixelsPerUnit();
    const float speck = kSpeckPoints * _last.pixelsPerPoint / _last.stage.PixelsPerUnit();
    const auto changed = [&, batch = BatchOf(list, j)](const Rect& rect) {
        changes.changed.push_back({rect, batch});
    };
    const Batch& a = before.Batches()[i];
    const Batch& b = now.Batches()[j];
    if (_versions[list][i] != VersionOf(b)) {
        changed(BatchBounds(before, a, stage));
        changed(BatchBounds(now, b, stage));
    } else if (a.kind == Batch::Kind::Models && a.models != b.models) {
        changed(ModelBounds(a.models));
        changed(ModelBounds(b.models));
        changes.fastest = std::max(changes.fastest, Moved(a.models, b.models, speck));
    } else if (a.kind == Batch::Kind::Shapes) {
        for (size_t t = 0; t + 2 < std::max(a.indices.size(), b.indices.size()); t += 3) {
            const bool inA = t + 2 < a.indices.size(), inB = t + 2 < b.indices.size();
            const Likeness likeness =
                inA && inB ? Engine::Compare(before, a, now, b, t, unseen) : Likeness::Changed;
            if (likeness == Likeness::Same) continue;
            if (likeness == Likeness::Shifted) {
                changes.shifted.push_back(
                    {list, j, i, t, before.TriangleBounds(a, t).Union(now.TriangleBounds(b, t))});
                continue;
            }
            if (inA) changed(before.TriangleBounds(a, t));
            if (inB) changed(now.TriangleBounds(b, t));
            if (inA && inB) changes.fastest = std::max(changes.fastest, Moved(before, a, now, b, t, speck));
        }
    }
}

// The triangles left where they were keep the corners they were drawn with.
void PictureChanges::Remember(const Picture& picture, const std::vector<Shift>& left) {
    Picture kept = picture;
    const auto before = ListsOf(_last);
    const std::array<DrawList*, kLists> lists{&kept.canvas, &kept.world.under, &kept.world.over};
    for (const Shift& shift : left) {
        const std::vector<uint32_t>& was = before[shift.list]->Batches()[shift.batchBefore].indices;
        const std::vector<uint32_t>& is = lists[shift.list]->Batches()[shift.batch].indices;
        for (size_t corner = shift.first; corner < shift.first + 3; ++corner) {
            lists[shift.list]->_vertices[is[corner]] = before[shift.list]->Vertices()[was[corner]];
        }
    }
    _last = std::move(kept);
    for (size_t list = 0; list < kLists; ++list) _versions[list] = VersionsOf(*ListsOf(_last)[list]);
    _isKept = true;
}

}  // namespace Engine
