/*
 * Sizes and places objects whose layout has changed. InvalidateLayout queues the outermost group
 * or fitter around a change, and UpdateLayouts later fits each queued object to its content and
 * arranges the groups from the top down. RebuildLayout does the same at once for a whole tree,
 * hidden or not. Width is always settled before height, because height may depend on it.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <optional>

#include "engine/object/frame.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

// Layouts nested through anchors settle one pass after another. Any that never do go on next frame.
constexpr int kMostPasses = 8;

// Outermost objects waiting for a layout, each listed once.
std::vector<Ref<Object>> outOfDate;

template <class T>
T* Enabled(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

bool IsIgnored(const Object& object) {
    const auto* element = Enabled<LayoutElement>(object);
    return element && element->Get().ignored;
}

// Such an object is left to its parent's group, so its own fitter is not applied directly.
bool IsInGroup(const Object& object) {
    return object.Parent() && Enabled<LayoutGroup>(*object.Parent()) && !IsIgnored(object);
}

const SizeFitter* FitterOf(const Object& object, SizeFitter::Fit side) {
    const auto* fitter = Enabled<SizeFitter>(object);
    return fitter && (fitter->fit & side) ? fitter : nullptr;
}

float ContentWidth(const Object& object) {
    // A group on the object comes before a graphic on it, so a panel with a background is measured
    // by its members.
    if (const auto* group = Enabled<LayoutGroup>(object)) return group->ContentWidth();
    auto* graphic = Enabled<Graphic>(object);
    return graphic ? graphic->PreferredWidth() : 0;
}

float ContentHeight(const Object& object, float width) {
    if (const auto* group = Enabled<LayoutGroup>(object)) return group->ContentHeight(width);
    auto* graphic = Enabled<Graphic>(object);
    return graphic ? graphic->PreferredHeight(width) : 0;
}

// A negative preferred or minimum size counts as not set. A preferred size beats the content, and
// the minimum holds against both: a minimum of 50 with content of 30 gives 50. With a minimum
// alone the side takes exactly that, even if it is now larger; with nothing set it keeps its size.
float Wanted(const Object& object, int axis, std::optional<float> fitted) {
    const auto* element = Enabled<LayoutElement>(object);
    if (!element) return fitted.value_or(object.Size()[axis]);
    const float min = element->MinSize()[axis];
    const float preferred = element->PreferredSize()[axis];
    if (preferred >= 0) return std::max(min, preferred);
    if (fitted) return std::max(min, *fitted);
    return min >= 0 ? min : object.Size()[axis];
}

// Only a side that differs is touched, so that one stretched between anchors gathers no rounding.
void FitToContent(Object& object) {
    Vec2 size = object.Size();
    if (FitterOf(object, SizeFitter::Width)) size.x = WantedWidth(object);
    if (FitterOf(object, SizeFitter::Height)) size.y = WantedHeight(object, size.x);
    // Adds the difference, since the delta of a stretched object is not its size. At a size of 280
    // and a delta of -20, a wanted 200 gives a delta of -100.
    object.SetSizeDelta(object.SizeDelta() + (size - object.Size()));
}

void ArrangeGroups(Object& object) {
    auto* group = Enabled<LayoutGroup>(object);
    if (!group) return;
    // Before the children, whose own groups then divide the space they were just given. The
    // descent stops at a child without a group; groups below that are queued for themselves.
    group->Arrange();
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) ArrangeGroups(*child);
    }
}

// Unlike ArrangeGroups it also passes through plain objects, so fitters and groups anywhere below
// are reached.
void RebuildTree(Object& object) {
    if (!IsInGroup(object)) FitToContent(object);
    if (auto* group = Enabled<LayoutGroup>(object)) group->Arrange();
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) RebuildTree(*child);
    }
}

Object& OutermostGroup(Object& object) {
    return IsInGroup(object) ? OutermostGroup(*object.Parent()) : object;
}

}  // namespace

void InvalidateLayout(Object& object) {
    if (!object.IsActive()) return;  // It is laid out when it is shown.
    Object& top = OutermostGroup(object);
    if (!Enabled<LayoutGroup>(top) && !Enabled<SizeFitter>(top)) return;
    if (std::ranges::find(outOfDate, &top, &Ref<Object>::Get) != outOfDate.end()) return;
    outOfDate.push_back(top);
    Frame::At(Phase::Layout, UpdateLayouts);
}

void UpdateLayouts() {
    for (int pass = 0; pass < kMostPasses && !outOfDate.empty(); ++pass) {
        // The list is swapped out first: arranging may invalidate more layouts, and those go into
        // a fresh list for the next pass.
        for (Object* object : std::exchange(outOfDate, {})) {
            if (!object) continue;
            // Looked up again, because the object may have moved into another group while it
            // waited.
            Object& top = OutermostGroup(*object);
            FitToContent(top);
            ArrangeGroups(top);
        }
    }
}

void RebuildLayout(Object& object) {
    RebuildTree(OutermostGroup(object));
    // Settles at once whatever the rebuild itself has put out of date.
    UpdateLayouts();
}

float WantedWidth(const Object& object) {
    const SizeFitter* fitter = FitterOf(object, SizeFitter::Width);
    if (!fitter) return Wanted(object, 0, std::nullopt);
    // The limit applies to the content alone. Content of 500 with a maximum of 300 gives 300, but
    // an element that prefers 400 still gets 400.
    return Wanted(object, 0, std::min(ContentWidth(object), fitter->maxWidth));
}

float WantedHeight(const Object& object, float width) {
    if (!FitterOf(object, SizeFitter::Height)) return Wanted(object, 1, std::nullopt);
    return Wanted(object, 1, ContentHeight(object, width));
}

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members = object.Children();
    // Asks for the child's own switch, not its parents', so that a hidden group can still be
    // measured.
    std::erase_if(members, [](const Object* child) { return !child->IsActiveSelf() || IsIgnored(*child); });
    return members;
}

// The corner is counted right and down from the parent's top left, while anchored positions go up
// and refer to the pivot. A corner of (10, 20) and a size of (100, 40) with a centred pivot give
// (60, -40).
void LayoutGroup::Put(Object& member, Vec2 corner, Vec2 size) {
    const Vec2 pivot = member.Pivot();
    member.SetAnchors({0, 1}, {0, 1});
    member.SetSizeDelta(size);
    member.SetAnchoredPosition({corner.x + pivot.x * size.x, -corner.y - (1 - pivot.y) * size.y});
}

void LayoutElement::Set(Options options) {
    _options = options;
    Changed();
}

void LayoutElement::SetMinSize(Vec2 size) {
    _options.minSize = size;
    Changed();
}

void LayoutElement::Changed() {
    InvalidateLayout(object);
    // The parent is needed too: an object that has just become ignored no longer leads up to the
    // group that must close its gap.
    if (object.Parent()) InvalidateLayout(*object.Parent());
}

}  // namespace Engine
