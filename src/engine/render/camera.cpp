/*
 * Converts between window pixels, canvas units and world points, and keeps the enabled cameras in
 * a list. Pixels pass through Screen to canvas units, and Magnification scales those to the world
 * at a given depth; the way back runs through Seen. Both ways share that scale, so they undo each
 * other ahead of the camera.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/screen.h"

namespace Engine {
namespace {

// Keeps the perspective scale finite and positive for points at or behind the eye.
constexpr float kLeastDepth = 1e-4f;

// Never destroyed: cameras may be disabled while the program's statics are being torn down.
std::vector<Camera*>& EnabledCameras() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

Camera* Camera::Main() {
    // When the last one is disabled, the one enabled before it takes over.
    return EnabledCameras().empty() ? nullptr : EnabledCameras().back();
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

float Camera::Aspect() {
    const Vec2 size = Screen::Viewport().Size();
    return size.x / size.y;
}

Mat4 Camera::View() const {
    // The translation applies first, then the inverse rotation.
    return glm::translate(glm::mat4_cast(glm::inverse(object.Rotation())), -object.Position());
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspective(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    // Orthographic rays start at their own pixel and run parallel; perspective rays all leave the
    // eye.
    const Vec3 origin = orthographic ? ScreenToWorld(pixel, 0) : object.Position();
    return {origin, glm::normalize(ScreenToWorld(pixel, farPlane) - origin)};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const {
    return CanvasToWorld(Screen::ToCanvas(pixel), depth);
}

Vec3 Camera::CanvasToWorld(Vec2 canvasPoint, float depth) const {
    return object.Position() + object.Rotation() * Vec3(canvasPoint / Magnification(depth), -depth);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return Screen::ToPixels(WorldToCanvas(point));
}

Vec2 Camera::WorldToCanvas(Vec3 point) const {
    const Vec3 seen = Seen(point);
    return Vec2(seen) * Magnification(-seen.z);
}

float Camera::DepthOf(Vec3 point) const {
    return -Seen(point).z;
}

// On a canvas 1000 high, an orthographicSize of 5 gives 1000 / 2 / 5 = 100 at any depth; a 90
// degree view gives 50 at depth 10 and 25 at depth 20.
float Camera::Magnification(float depth) const {
    const float halfHeight = orthographic
                                 ? orthographicSize
                                 : std::max(depth, kLeastDepth) * std::tan(glm::radians(fieldOfView / 2));
    return Screen::CanvasSize().y / 2 / halfHeight;
}

Vec3 Camera::Seen(Vec3 point) const {
    return glm::inverse(object.Rotation()) * (point - object.Position());
}

}  // namespace Engine
