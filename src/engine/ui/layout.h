// Automatic sizes and places. An object keeps the size it was given unless a SizeFitter or a LayoutElement on
// it says otherwise, or the group above it stretches it. Layout runs at the end of a frame, and only where
// something changed.
#pragma once

#include <limits>

#include "engine/object/component.h"

namespace Engine {

// Says that the size the object wants may have changed.
void InvalidateLayout(Object& object);
// Brings every layout up to date now, for code that is about to measure.
void UpdateLayouts();
// Lays the object and all below it out now, even while it is hidden.
void RebuildLayout(Object& object);

// The size that the object asks its group for.
float WantedWidth(const Object& object);
float WantedHeight(const Object& object, float width);

// Places its object's shown children; see layout_groups.h.
class LayoutGroup : public Component {
public:
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
    virtual void Arrange() = 0;

    void OnEnable() override { InvalidateLayout(object); }
    void OnResized() override { InvalidateLayout(object); }
    void OnChildrenChanged() override { InvalidateLayout(object); }

protected:
    std::vector<Object*> Members() const;
    // The corner is measured from this object's top left, with y down.
    static void Put(Object& member, Vec2 corner, Vec2 size);
};

// Sizes its object to its content: its group's members, or its text.
class SizeFitter final : public Component {
public:
    enum Fit { Width = 1, Height = 2, Both = Width | Height };

    explicit SizeFitter(Fit sides, float widest = std::numeric_limits<float>::max())
        : fit(sides), maxWidth(widest) {}

    const Fit fit;
    const float maxWidth;

    void OnEnable() override { InvalidateLayout(object); }
    void OnResized() override { InvalidateLayout(object); }
    Component* CloneOnto(Object& copy) const override { return &copy.Add<SizeFitter>(*this); }
};

// What a member asks of its group. A side that is set here replaces the object's own size, so that tweening
// the minimum to 0 closes the gap.
class LayoutElement final : public Component {
public:
    static constexpr float kUnset = -1;

    struct Options {
        Vec2 minSize{kUnset};
        Vec2 preferredSize{kUnset};
        float flexible = 0;    // Its share of the room left over, or missing, along a row or column.
        bool ignored = false;  // The group leaves it alone.
    };

    explicit LayoutElement(Options options) : _options(options) {}

    const Options& Get() const { return _options; }
    void Set(Options options);
    Vec2 MinSize() const { return _options.minSize; }
    Vec2 PreferredSize() const { return _options.preferredSize; }
    void SetMinSize(Vec2 size);

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    Component* CloneOnto(Object& copy) const override { return &copy.Add<LayoutElement>(*this); }

private:
    void Changed();

    Options _options;
};

}  // namespace Engine
