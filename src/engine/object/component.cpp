/*
 * Binds a new component to the object that gains it and gathers components by a type test. Collect
 * walks one subtree, while running state and wider searches go to World.
 */
#include "engine/object/component.h"

#include "engine/object/world.h"

namespace Engine {
namespace {

void Collect(const Object& object, Detail::ComponentTest test, Hidden hidden, size_t limit,
             std::vector<Component*>& found) {
    for (const auto& component : object.Components()) {
        if (found.size() < limit && test(*component)) found.push_back(component.get());
    }
    for (const Object* child : object.Children()) {
        if (found.size() >= limit) return;
        // Only objects below the starting one are tested for being hidden, so a search from a
        // hidden top still yields its own components.
        if (child->IsActiveSelf() || hidden == Hidden::Include) Collect(*child, test, hidden, limit, found);
    }
}

}  // namespace

Component::Component() : object(*Object::_gainingComponent) {}

// Only the enabled flag is copied. The Owner base, hook masks and awake state start afresh, and
// the object is the one now gaining the copy.
Component::Component(const Component& original)
    : Owner(), object(*Object::_gainingComponent), _enabled(original._enabled) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    World::UpdateRunning(*this);
}

std::vector<Component*> Detail::FindBelow(const Object& top, ComponentTest test, Hidden hidden,
                                          size_t limit) {
    std::vector<Component*> found;
    Collect(top, test, hidden, limit, found);
    return found;
}

std::vector<Component*> Detail::FindAnywhere(ComponentTest test, Hidden hidden, size_t limit) {
    return World::Find(test, hidden, limit);
}

}  // namespace Engine
