// Making objects from layout functions. The tree is built asleep and then woken as a whole, so every
// component finds its fields wired when its first hook runs.
#pragma once

#include <functional>
#include <string>

#include "engine/object/component.h"

namespace Engine {

using Layout = std::function<void(Object&)>;

struct Template {
    std::string name;
    Layout layout;

    explicit operator bool() const { return layout != nullptr; }
};

// A child with exactly that name.
Object& Build(Object& parent, std::string name, const Layout& layout);

// An instance, named after the template with "(Clone)" added; without a parent, at the top of the scene.
Object& Instantiate(const Template& source, Object& parent);
Object& Instantiate(const Template& source);
// Placed in the world before it wakes.
Object& Instantiate(const Template& source, Object& parent, Vec3 position, Quat rotation = kNoRotation);

// Gives the instance's component of that type, which it must have.
template <class T, class... Where>
T& Instantiate(const Template& source, Where&&... where) {
    return *Ref<T>(Instantiate(source, where...).template GetInChildren<T>(Hidden::Include));
}

}  // namespace Engine
