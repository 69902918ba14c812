// Canvases, and the components that change how everything at and below their object is drawn and tapped.
#pragma once

#include "engine/object/component.h"

namespace Engine {

class DrawList;

// What an object inherits from those above it.
struct CanvasState {
    int sortingOrder = 0;
    float alpha = 1;
    float grey = 0;
    bool takesTaps = true;
    Rect clip;
    Rect roundedClip;  // The innermost clip with round corners, when the radius is not 0.
    float clipRadius = 0;
};

class CanvasModifier : public Component {
public:
    virtual void Apply(CanvasState& state) const = 0;
};

// The top of a tree of UI, always as large as the screen. Higher orders draw later and are tapped first;
// negative ones lie behind the 3D world. A canvas within another keeps its own rectangle and lifts its
// objects out of their place in the order, and out of any mask, for as long as it is enabled.
class Canvas final : public CanvasModifier {
public:
    explicit Canvas(int order = 0);

    int sortingOrder;
    // Set while it covers the whole screen with opaque paint: the 3D world behind it is then not drawn.
    bool hidesWorld = false;

    bool IsRoot() const;

    void Awake() override;
    void Apply(CanvasState& state) const override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Canvas>(*this); }

private:
    void FitScreen();
};

class CanvasGroup final : public CanvasModifier {
public:
    float alpha = 1;
    float grey = 0;            // 1 drains all the colour.
    bool interactable = true;  // If not, its controls still stop taps but do not answer them.
    bool blocksTaps = true;    // If not, taps go through to what lies behind.

    void Apply(CanvasState& state) const override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<CanvasGroup>(*this); }
};

// Nothing shows or takes taps outside the upright box around this object.
class Mask final : public CanvasModifier {
public:
    explicit Mask(float radius = 0) : cornerRadius(radius) {}

    float cornerRadius;

    void Apply(CanvasState& state) const override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Mask>(*this); }
};

// Adds one picture of every canvas to the list, and marks where the 3D world comes among them.
void DrawCanvases(DrawList& list);

}  // namespace Engine
