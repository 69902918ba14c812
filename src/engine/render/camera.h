// The eye on the 3D world. It looks along its object's negative z, with its y up the screen.
#pragma once

#include "engine/object/component.h"

namespace Engine {

// Looks straight down with positive z up the screen, and so positive x to the left. A sprite with the same
// rotation lies on the floor and reads the right way round.
inline constexpr Quat kLookingDown{0, 0, 0.70710678f, 0.70710678f};

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // Half the height of the view, in world units.
    float fieldOfView = 40;      // Top to bottom, when not orthographic.
    float nearPlane = 0.3f;
    float farPlane = 100;

    // The one that draws: the last enabled. Null when there is none.
    static Camera* Main();

    static float Aspect();  // Width over height.
    Mat4 View() const;
    Mat4 Projection() const;

    // Screen positions are window pixels from the top left. A depth is a distance ahead of the camera, and
    // rays start at depth 0.
    Ray ScreenToRay(Vec2 pixel) const;
    Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
    Vec3 CanvasToWorld(Vec2 canvasPoint, float depth) const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec2 WorldToCanvas(Vec3 point) const;
    float DepthOf(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Canvas units to one world unit at that depth.
    float Magnification(float depth) const;
    Vec3 Seen(Vec3 point) const;
};

}  // namespace Engine
