/*
 * Moves long content behind a mask by a single offset, and lets a bar show and set the same
 * position. Drags and the wheel only tell the ScrollAxis; LateUpdate steps it, places the content
 * and reports the change, so many moves in a frame raise one event. Jumps place the content at
 * once. The range comes from Measure, which must see the laid-out sizes before a position is
 * turned into an offset.
 */
#include "engine/ui/scroll_view.h"

#include "engine/object/clone.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 180;
// A press that stops a list going faster than this was not aimed at the row it happens to land on.
constexpr float kTooFastToTap = 400;
constexpr float kShortestHandle = 0.08f;

}  // namespace

ScrollView::ScrollView(Axis direction) : axis(direction) {
    object.Add<Mask>();
    const Place leftBand{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
    content = object.AddChild("Content", axis == Axis::Vertical ? Place::TopBand(0) : leftBand);
}

Object& ScrollView::LineUp(const Line& line) {
    if (axis == Axis::Vertical) {
        content->Add<Column>(line);
    } else {
        content->Add<Row>(line);
    }
    content->Add<SizeFitter>(axis == Axis::Vertical ? SizeFitter::Height : SizeFitter::Width);
    return *content;
}

float ScrollView::NormalizedPosition() const {
    return Normalized(_motion.offset);
}

void ScrollView::SetNormalizedPosition(float position) {
    UpdateSizes();
    // Offset 0 is the top, where the vertical position is 1: with a range of 800, position 0.75 is
    // offset 200.
    JumpTo((axis == Axis::Vertical ? 1 - position : position) * _motion.range);
}

float ScrollView::PositionOf(const Object& item) {
    UpdateSizes();
    const Vec2 centre = content->ToLocal(item.ToWorld(Vec3(item.LocalRect().Centre(), 0)));
    // Half a view is taken off to put the item's centre in the middle: a centre at y -700 in a
    // view 400 tall gives offset 500.
    return Normalized(-Forward(centre) - _motion.viewSize / 2);
}

float ScrollView::ShownFraction() const {
    return _motion.range > 0 ? _motion.viewSize / (_motion.viewSize + _motion.range) : 1;
}

void ScrollView::LateUpdate() {
    _motion.Step(Time::UnscaledDeltaTime());
    MoveContent();
    // The range counts too, because the same offset is another normalised position once the length
    // changes.
    const Vec2 now(_motion.offset, _motion.range);
    if (std::exchange(_reported, now) != now) onMoved(NormalizedPosition());
}

bool ScrollView::InterceptPress() {
    // Read first, because JumpTo sets it to 0.
    const float speed = std::abs(_motion.Velocity());
    // A stretched list is left to spring back; a press does not freeze it beyond its end.
    if (_motion.offset < 0 || _motion.offset > _motion.range) return false;
    _motion.JumpTo(_motion.offset);
    return speed > kTooFastToTap;
}

bool ScrollView::WantsDrag(const Touch& touch) const {
    const Vec2 travel = glm::abs(touch.Travel());
    // A vertical view takes a travel of (30, 40) and leaves (40, 30). An exact diagonal suits both
    // directions.
    return Along(travel) == std::max(travel.x, travel.y);
}

// The content follows from here on, so that it does not leap by the distance that made this a drag.
void ScrollView::OnBeginDrag(const Touch& touch) {
    _dragStart = Forward(ToLocal(touch.position));
    _motion.Grab(touch.time);
}

void ScrollView::OnDrag(const Touch& touch) {
    _motion.Pull(Forward(ToLocal(touch.position)) - _dragStart, touch.time);
}

void ScrollView::OnEndDrag(const Touch& touch) {
    _motion.Release(touch.time);
}

bool ScrollView::OnWheel(Vec2 notches) {
    // Turning up lowers a vertical offset. A horizontal view also takes the ordinary wheel, where
    // down means right.
    const float turn = axis == Axis::Vertical ? -notches.y : notches.x - notches.y;
    if (turn == 0 || _motion.range <= 0) return false;
    _motion.GlideBy(turn * kWheelStep);
    return true;
}

void ScrollView::Relink(const CloneMap& map) {
    map.Relink(content);
}

void ScrollView::Measure() {
    // The content is null until the end of the constructor, and a callback before that has nothing
    // to measure.
    if (!content) return;
    _motion.viewSize = Along(object.Size());
    const float range = std::max(Along(content->Size()) - _motion.viewSize, 0.0f);
    const bool shrank = std::exchange(_motion.range, range) > range;
    // Only a shrinking range pulls the offset in, say from 900 to 600. Otherwise measuring again
    // during a stretch would cut the stretch off.
    if (shrank && _motion.offset > range) _motion.JumpTo(range);
    MoveContent();
}

void ScrollView::JumpTo(float offset) {
    _motion.JumpTo(offset);
    MoveContent();
    OnJumped();
}

float ScrollView::Normalized(float offset) const {
    const float fraction = InverseLerp(0, _motion.range, offset);
    return axis == Axis::Vertical ? 1 - fraction : fraction;
}

// A list may be filled and scrolled in one go, even before it is shown.
void ScrollView::UpdateSizes() {
    IsActiveAndEnabled() ? UpdateLayouts() : RebuildLayout(*content);
    Measure();
}

void ScrollView::MoveContent() {
    content->SetAnchoredPosition(axis == Axis::Vertical ? Vec2(0, _motion.offset) : Vec2(-_motion.offset, 0));
}

void Scrollbar::LateUpdate() {
    const int along = static_cast<int>(view->axis);
    Vec2 min(0);
    Vec2 max(1);
    // The low end travels over what the handle leaves free: at value 0.5 a handle of 0.2 covers
    // 0.4 to 0.6.
    min[along] = Value() * (1 - HandleLength());
    max[along] = min[along] + HandleLength();
    handle->SetAnchors(min, max);
    handle->SetActive(HandleLength() < 1);
}

void Scrollbar::OnPointerDown(const Touch& touch) {
    _grip = TrackFraction(touch.position) - Value() * (1 - HandleLength());
    // A press beside the handle takes it by its middle, so the OnDrag below centres it on the
    // finger as far as the track allows. A press on the handle keeps its grip and moves nothing.
    if (_grip < 0 || _grip > HandleLength()) _grip = HandleLength() / 2;
    OnDrag(touch);
}

void Scrollbar::OnDrag(const Touch& touch) {
    SetValue(InverseLerp(0, 1 - HandleLength(), TrackFraction(touch.position) - _grip));
}

void Scrollbar::Relink(const CloneMap& map) {
    map.Relink(view, handle);
}

float Scrollbar::HandleLength() const {
    // At a hundredth of the content in view, the handle still takes 0.08 of the track.
    return std::max(view->ShownFraction(), kShortestHandle);
}

float Scrollbar::TrackFraction(Vec2 canvasPoint) const {
    const int along = static_cast<int>(view->axis);
    const Rect track = object.LocalRect();
    return InverseLerp(track.min[along], track.max[along], ToLocal(canvasPoint)[along]);
}

}  // namespace Engine
