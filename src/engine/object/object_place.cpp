// The transform and the rectangle of an Object.
#include "engine/object/component.h"

namespace Engine {

Vec2 Object::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    // The result is measured from the parent's pivot. An anchor at 1 in a parent 800 high with its
    // pivot at 0.5 gives (1 - 0.5) * 800 = 400. Between split anchors, the object's own pivot
    // picks the point.
    return (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) * _parent->_size;
}

Vec2 Object::AnchorSpan() const {
    return _parent ? (_anchorMax - _anchorMin) * _parent->_size : Vec2(0);
}

// Below a stale object all are stale, so the walk can stop there.
void Object::Moved() {
    if (_worldIsStale) return;
    _worldIsStale = true;
    for (Object* child : _children) child->Moved();
}

void Object::Resize() {
    const Vec2 size = AnchorSpan() + _sizeDelta;
    // Ends the walk where nothing changed. Callers that alter anchors must therefore call Moved
    // themselves, as the place can change while the size does not.
    if (size == _size) return;
    _size = size;
    // The children's anchor points depend on this size, so they move even if their own size stays.
    // It also makes PlaceVersion change with the size.
    Moved();
    for (Object* child : _children) child->Resize();
    // Children are resized first, so the hook finds everything below already fitted.
    Notify(&Component::OnResized);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

Vec3 Object::LocalPosition() const {
    return _offset + Vec3(AnchorPoint(), 0);
}

void Object::SetLocalPosition(Vec3 position) {
    const Vec3 offset = position - Vec3(AnchorPoint(), 0);
    if (std::exchange(_offset, offset) != offset) Moved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) Moved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) Moved();
}

void Object::SetAngle(float degrees) {
    SetLocalRotation(Euler({0, 0, degrees}));
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation out.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Mat4& Object::WorldMatrix() const {
    if (!_worldIsStale) return _world;
    _world = glm::mat4_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis) _world[axis] *= _scale[axis];
    _world[3] = Vec4(LocalPosition(), 1);
    // Refreshing the parent first means no fresh object ever sits below a stale one, which is what
    // lets Moved stop early.
    if (_parent) _world = _parent->WorldMatrix() * _world;
    _worldIsStale = false;
    ++_placeVersion;
    return _world;
}

uint32_t Object::PlaceVersion() const {
    // The version rises when the matrix is rebuilt, not when it goes stale, so a pending change
    // must be worked out here first. Several moves between two reads count as one.
    WorldMatrix();
    return _placeVersion;
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

// An axis that is scaled to nothing, as in a popup about to punch in, is taken as unscaled.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    const Vec3 divisor = glm::mix(_scale, Vec3(1), glm::equal(_scale, Vec3(0)));
    // Undoes offset, rotation and scale in the reverse of the order WorldMatrix applies them.
    // Going level by level avoids inverting a matrix that a zero scale would make singular.
    return glm::conjugate(_rotation) * (inParent - LocalPosition()) / divisor;
}

void Object::SetPlace(const Place& place) {
    _anchorMin = place.anchorMin;
    _anchorMax = place.anchorMax;
    _pivot = place.pivot;
    // A Place is flat, so the depth set earlier is kept.
    _offset = Vec3(place.offset, _offset.z);
    _sizeDelta = place.size;
    Moved();
    Resize();
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Moved();
    Resize();
}

void Object::SetPivot(Vec2 pivot) {
    // The size does not depend on the pivot, so no Resize is needed. Moved also reaches the
    // children, whose anchor points count from this pivot.
    if (std::exchange(_pivot, pivot) != pivot) Moved();
}

void Object::SetAnchoredPosition(Vec2 position) {
    const Vec3 offset(position, _offset.z);
    if (std::exchange(_offset, offset) != offset) Moved();
}

void Object::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Resize();
}

void Object::SetSize(Vec2 size) {
    // With a span of 300, asking for 200 stores a delta of -100. The object still stretches with
    // its parent afterwards.
    SetSizeDelta(size - AnchorSpan());
}

Rect Object::WorldRect() const {
    const Mat4& world = WorldMatrix();
    // Each side adds its extent along both world axes. A 100 by 50 rectangle turned a quarter
    // gives (0, 100) + (50, 0), a box of 50 by 100.
    const Vec2 size = glm::abs(Vec2(world[0]) * _size.x) + glm::abs(Vec2(world[1]) * _size.y);
    return Rect::Around(ToWorld(Vec3(LocalRect().Centre(), 0)), size);
}

}  // namespace Engine
