/*
 * Turns layout functions into named child objects; the Instantiate overloads lead down to Build,
 * which has World run the layout asleep and then wake the result.
 */
#include "engine/object/template.h"

#include "engine/object/scenes.h"
#include "engine/object/world.h"

namespace Engine {

Object& Build(Object& parent, std::string name, const Layout& layout) {
    Object& object = parent.AddChild(std::move(name));
    World::BuildAsleep(object, layout);
    return object;
}

Object& Instantiate(const Template& source, Object& parent) {
    return Build(parent, source.name + "(Clone)", source.layout);
}

Object& Instantiate(const Template& source) {
    return Instantiate(source, Scenes::Current());
}

Object& Instantiate(const Template& source, Object& parent, Vec3 position, Quat rotation) {
    // Placing follows the layout, which could otherwise overwrite it. Capturing by reference works
    // because the layout has run by the time Build returns.
    const auto placed = [&](Object& object) {
        source.layout(object);
        object.SetPosition(position);
        object.SetRotation(rotation);
    };
    return Instantiate({source.name, placed}, parent);
}

}  // namespace Engine
