/*
 * Lists what can be seen on the canvases, with its place in pixels and a point where a tap would
 * reach it. Texts are gathered first, because controls take their labels from them. Both go
 * through Describe, which drops what is too faint, too thin or clipped away, and all share one
 * TapMap so that the answers agree.
 */
#include "engine/ui/screen_items.h"

#include <optional>

#include "engine/object/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_dispatch.h"

namespace Engine {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kThinnest = 1;

// The middle first; then further out, since the middle of a dimmed background is under its popup.
std::optional<Vec2> FindTapPoint(const TapMap& taps, const Control* control, const Rect& rect) {
    if (!control || !control->AnswersTaps() || !control->CanInteract()) return std::nullopt;
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            // The whole middle height is tried before any other. In a rectangle from (100, 200) of
            // size (400, 100), the first points are (300, 250) and (200, 250).
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            if (taps.At(point) == control) return point;
        }
    }
    return std::nullopt;
}

std::optional<ScreenItem> Describe(Object& object, const CanvasState& state, const TapMap& taps) {
    // Clipping comes first, so tap points are sought only in the part that shows.
    const Rect rect = object.WorldRect().Intersection(state.clip);
    if (state.alpha < kFaintest || std::min(rect.Size().x, rect.Size().y) < kThinnest) return std::nullopt;
    // A text is tappable through the control it sits in, at a point within the text's own
    // rectangle.
    const std::optional<Vec2> tapPoint = FindTapPoint(taps, object.GetInParents<Control>(), rect);
    return ScreenItem{object,
                      nullptr,
                      "",
                      Screen::ToPixels(rect),
                      tapPoint.has_value(),
                      Screen::ToPixels(tapPoint.value_or(rect.Centre()))};
}

std::vector<ScreenItem> ListTexts(const TapMap& taps) {
    std::vector<ScreenItem> texts;
    for (const auto& [graphic, state] : WalkCanvases<Graphic>()) {
        std::string caption = graphic->Caption();
        // This is the graphic's own alpha; Describe checks that of the walk.
        if (caption.empty() || graphic->color.a < kFaintest) continue;
        if (auto item = Describe(graphic->object, state, taps)) {
            item->text = std::move(caption);
            texts.push_back(*item);
        }
    }
    return texts;
}

}  // namespace

std::vector<ScreenItem> ListScreenItems() {
    const TapMap taps;
    const std::vector<ScreenItem> texts = ListTexts(taps);
    std::vector<ScreenItem> items;
    for (const auto& [control, state] : WalkCanvases<Control>()) {
        auto item = Describe(control->object, state, taps);
        if (!item) continue;
        item->control = control;
        // The first text in walk order that lies within the control becomes its label.
        const auto label = std::ranges::find_if(
            texts, [&](const ScreenItem& text) { return text.object->IsWithin(control->object); });
        // A control that does not answer taps stays unlabelled, so a mere container does not
        // borrow a caption from its content.
        if (label != texts.end() && control->AnswersTaps()) item->text = label->text;
        items.push_back(*item);
    }
    // Labels are listed again as items of their own, after all the controls.
    items.insert(items.end(), texts.begin(), texts.end());
    return items;
}

// Null where no control would be hit.
Control* ControlAt(Vec2 pixel) {
    return TapMap().At(Screen::ToCanvas(pixel));
}

}  // namespace Engine
