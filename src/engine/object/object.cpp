/*
 * Keeps the object tree consistent as objects are added, moved, shown and doomed. Link and Unlink
 * change both sides of the parent-child relation and then notify the parent, while World decides
 * on waking, activity and destruction. Reparenting combines these with the place code, whose
 * cached matrices and sizes depend on the parent.
 */
#include "engine/object/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/world.h"

namespace Engine {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

void Object::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
    component->_wantedHooks = frameHooks;
    World::Adopt(*_components.emplace_back(std::move(component)));
}

Object& Object::AddChild(std::string childName) {
    Object& child = *new Object(std::move(childName));
    // A new child is itself shown, so its activity equals its parent's. It is set before Link,
    // whose hook may already look at the child.
    child._active = _active;
    child.Link(*this);
    return child;
}

Object& Object::AddChild(std::string childName, const Place& place) {
    Object& child = AddChild(std::move(childName));
    child.SetPlace(place);
    return child;
}

void Object::Link(Object& parent) {
    _parent = &parent;
    parent._children.push_back(this);
    parent.Notify(&Component::OnChildrenChanged);
}

void Object::Unlink() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    // The child is off the list and its parent pointer cleared before the hook runs, so the hook
    // sees the finished removal.
    std::exchange(_parent, nullptr)->Notify(&Component::OnChildrenChanged);
}

void Object::Notify(void (Component::*hook)()) const {
    // The loop walks the live vector, so a hook that added or removed components here would
    // invalidate it.
    for (const auto& component : _components) {
        if (component->_running) (*component.*hook)();
    }
}

Object& Object::Root() {
    // Stops one level below the parentless scene object; called on the scene itself, it returns
    // the scene.
    return _parent && _parent->_parent ? _parent->Root() : *this;
}

Object* Object::Find(std::string_view descendantName) const {
    for (Object* child : _children) {
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

bool Object::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void Object::SetParent(Object& parent, Keep keep) {
    if (&parent == _parent) return;
    // A cycle would leave the recursive walks up and down the tree without an end.
    if (parent.IsWithin(*this)) return Log::Fault(fmt::format("{} cannot become its own descendant", name));
    // These must be read before Unlink, since they are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = _size;
    Unlink();
    Link(parent);
    Moved();
    Resize();
    if (keep == Keep::WorldPlace) {
        const Vec3 parentScale = parent.WorldScale();
        // Resize has just fitted the object to the new parent. If it stretches across a parent 600
        // wide but was 300 wide, this sets the size delta to -300 to restore it.
        SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        // Under a parent flattened on some axis no local scale can restore the old one, and the
        // division would be by zero, so the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    World::UpdateActive(*this);
}

int Object::SiblingIndex() const {
    return _parent ? std::ranges::find(_parent->_children, this) - _parent->_children.begin() : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<Object*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. Clamping
    // lets SetAsLastSibling pass the full count.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
    _parent->Notify(&Component::OnChildrenChanged);
}

void Object::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->_children.size());
}

void Object::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    World::UpdateActive(*this);
}

void Destroy(Object* object) {
    if (object) World::Doom(*object);
}

void Destroy(Component* component) {
    if (component) World::Doom(*component);
}

void DestroyAfter(Object* object, float seconds) {
    if (object) After(*object, seconds, [object] { Destroy(object); });
}

void DestroyChildren(Object& parent) {
    for (Object* child : parent.Children()) Destroy(child);
}

}  // namespace Engine
