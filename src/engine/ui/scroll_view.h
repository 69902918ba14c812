// A window onto longer content, moved by dragging and by the wheel. It masks its own object and makes the
// content, a child that grows down or to the right:
//
//     Object& rows = paper.AddChild("List", Place::Fill(20)).Add<ScrollView>().LineUp({.spacing = 16});
//
// A drag across its direction is left to the scroll views around it.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_axis.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

class ScrollView : public Control {
public:
    explicit ScrollView(Axis direction = Axis::Vertical);

    const Axis axis;
    Ref<Object> content;
    Event<float> onMoved;  // With the normalised position; also when the content's length changes.

    // Makes the content a column or a row that is as long as its members, and returns it.
    Object& LineUp(const Line& line = {});

    // Vertically 1 is the top and 0 the bottom; horizontally 0 is the left.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // The normalised position that brings an object within the content as near to the middle as it can come.
    float PositionOf(const Object& item);
    void FocusOn(const Object& item) { SetNormalizedPosition(PositionOf(item)); }
    float ShownFraction() const;

    void OnEnable() override { Measure(); }
    void OnResized() override { Measure(); }
    void OnChildrenChanged() override { Measure(); }
    void LateUpdate() override;

    bool AnswersTaps() const override { return false; }
    bool InterceptPress() override;
    bool WantsDrag(const Touch& touch) const override;
    void OnBeginDrag(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;
    bool OnWheel(Vec2 notches) override;

    Component* CloneOnto(Object& copy) const override { return &copy.Add<ScrollView>(*this); }
    void Relink(const CloneMap& map) override;

protected:
    // Takes in the sizes of the view and the content.
    virtual void Measure();
    virtual void OnJumped() {}
    void JumpTo(float offset);

    ScrollAxis _motion;

private:
    float Along(Vec2 vector) const { return vector[static_cast<int>(axis)]; }
    // How far content moved by that vector has scrolled on.
    float Forward(Vec2 vector) const { return axis == Axis::Vertical ? vector.y : -vector.x; }
    float Normalized(float offset) const;
    void UpdateSizes();
    void MoveContent();

    float _dragStart = 0;
    Vec2 _reported{0};  // The offset and the range that onMoved was last raised for.
};

// Shows and moves the position of a scroll view. Its object is the track.
class Scrollbar final : public Control {
public:
    Scrollbar(ScrollView& scrolled, Object& thumb) : view(scrolled), handle(thumb) {}

    Ref<ScrollView> view;
    Ref<Object> handle;  // A child placed with Place::Fill. Hidden while there is nothing to scroll.

    float Value() const { return view->NormalizedPosition(); }
    void SetValue(float value) { view->SetNormalizedPosition(value); }

    void LateUpdate() override;
    bool AnswersTaps() const override { return false; }
    void OnPointerDown(const Touch& touch) override;
    bool WantsDrag(const Touch&) const override { return true; }
    void OnDrag(const Touch& touch) override;

    Component* CloneOnto(Object& copy) const override { return &copy.Add<Scrollbar>(*this); }
    void Relink(const CloneMap& map) override;

private:
    float HandleLength() const;
    float TrackFraction(Vec2 canvasPoint) const;

    float _grip = 0;  // From the handle's low end to the finger, as a fraction of the track.
};

}  // namespace Engine
