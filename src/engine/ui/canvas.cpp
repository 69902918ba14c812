/*
 * Draws all canvases and works out the state that canvases, groups and masks hand down to the
 * objects below them. The walk applies each modifier to a copy of the state, and DrawCanvases
 * takes the graphics from back to front. Each graphic pushes and pops its own clips, so none
 * carries over to the next.
 */
#include "engine/ui/canvas.h"

#include "engine/base/log.h"
#include "engine/object/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_dispatch.h"

namespace Engine {
namespace {

void Draw(Graphic& graphic, const CanvasState& state, DrawList& list) {
    if (state.alpha <= 0 || state.clip.IsEmpty()) return;
    const bool rounded = state.clipRadius > 0;
    list.PushClip(state.clip);
    // A second clip, because the round corners belong to the mask's whole box, while state.clip
    // may have been cut smaller by other masks.
    if (rounded) list.PushClip(state.roundedClip, state.clipRadius);
    const Object& object = graphic.object;
    Log::Guarded(object.name, [&] {
        graphic.Draw({list, object.WorldMatrix(), object.LocalRect(), state.alpha, state.grey, state.clip});
    });
    if (rounded) list.PopClip();
    list.PopClip();
}

}  // namespace

// Sized at once, so that the layout function which adds it can measure what it builds.
Canvas::Canvas(int order) : sortingOrder(order) {
    FitScreen();
}

bool Canvas::IsRoot() const {
    return !object.Parent() || !object.Parent()->GetInParents<Canvas>();
}

void Canvas::Awake() {
    StartPointerDispatch();
    Screen::OnResized.Subscribe(*this, &Canvas::FitScreen);
    FitScreen();
}

void Canvas::FitScreen() {
    if (IsRoot()) object.SetSize(Screen::CanvasSize());
}

// Replaces the order and the clips but leaves alpha, grey and taps alone, so a group above still
// fades a nested canvas.
void Canvas::Apply(CanvasState& state) const {
    state.sortingOrder = sortingOrder;
    state.clip = Rect::Around({0, 0}, Screen::CanvasSize());
    state.clipRadius = 0;
}

void CanvasGroup::Apply(CanvasState& state) const {
    // Nested groups multiply: 0.5 within 0.5 shows at 0.25. Grey takes the strongest instead.
    state.alpha *= Clamp01(alpha);
    state.grey = std::max(state.grey, grey);
    state.takesTaps &= blocksTaps;
}

void Mask::Apply(CanvasState& state) const {
    const Rect rect = object.WorldRect();
    state.clip = state.clip.Intersection(rect);
    // A square mask within a rounded one narrows the clip and keeps the outer round corners.
    if (cornerRadius <= 0) return;
    state.roundedClip = rect;
    state.clipRadius = cornerRadius * std::abs(object.WorldScale().x);
}

void DrawCanvases(DrawList& list) {
    bool worldAdded = false;
    for (const auto& [graphic, state] : WalkCanvases<Graphic>()) {
        // The graphics come sorted by order, so the world goes in once, just before the first that
        // is not negative.
        if (state.sortingOrder >= 0 && !std::exchange(worldAdded, true)) list.AddWorld();
        Draw(*graphic, state, list);
    }
    // Without such a graphic the world still has to be drawn, on top of any negative canvases.
    if (!worldAdded) list.AddWorld();
}

}  // namespace Engine
