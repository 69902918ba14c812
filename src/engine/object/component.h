// Behaviour on an object. Including this gives a feature all it needs of objects, events and routines.
#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/async/time.h"
#include "engine/object/object.h"

namespace Engine {

class CloneMap;

class Component : public Owner {
public:
    Object& object;

    Component();  // Only Object::Add makes components.
    Component(const Component& original);

    // A disabled component still wakes and runs its routines, but gets no other hook.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }
    bool CanRunRoutines() const override { return object.IsActive(); }

    // When objects are shown together, all their Awake hooks run in hierarchy order, then all OnEnable.
    virtual void Awake() {}  // Once, when the object is first shown.
    virtual void OnEnable() {}
    virtual void Start() {}  // Once, later in that frame, before its first update.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // Only if it ever woke.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // For layout; these must not add or remove anything.
    virtual void OnResized() {}
    virtual void OnChildrenChanged() {}  // One came, went, changed places or size, or was shown or hidden.

    // To be part of a Clone (clone.h), a component adds its copy, `return &copy.Add<Mine>(*this);`, and then
    // points the copy's references at the copied objects, `map.Relink(label, icon);`.
    virtual Component* CloneOnto(Object& /*copy*/) const { return nullptr; }
    virtual void Relink(const CloneMap& /*map*/) {}

private:
    friend class Object;
    friend class World;

    // The frame loop visits only the components that override the hook in question.
    enum FrameHook : uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };

    uint64_t _serial = 0;
    uint8_t _wantedHooks = 0;
    uint8_t _listedHooks = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _doomed = false;
};

namespace Detail {

template <class Hook>
concept Inherited = std::same_as<Hook, void (Component::*)()>;

using ComponentTest = bool (*)(Component&);
template <class T>
bool IsA(Component& component) {
    return dynamic_cast<T*>(&component);
}

inline constexpr size_t kNoLimit = SIZE_MAX;
std::vector<Component*> FindBelow(const Object& top, ComponentTest test, Hidden hidden, size_t limit);
std::vector<Component*> FindAnywhere(ComponentTest test, Hidden hidden, size_t limit);

template <class T>
T* First(const std::vector<Component*>& found) {
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<Ref<T>> All(const std::vector<Component*>& found) {
    std::vector<Ref<T>> all;
    for (Component* component : found) all.push_back(static_cast<T*>(component));
    return all;
}

}  // namespace Detail

// The oldest component of that type in the scene or among the persistent objects.
template <class T>
T* FindComponent(Hidden hidden = Hidden::Skip) {
    return Detail::First<T>(Detail::FindAnywhere(Detail::IsA<T>, hidden, 1));
}

template <class T>
std::vector<Ref<T>> FindComponents(Hidden hidden = Hidden::Skip) {
    return Detail::All<T>(Detail::FindAnywhere(Detail::IsA<T>, hidden, Detail::kNoLimit));
}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    // A hook that cannot be named from here is a private override.
    constexpr bool skipsStart = requires {
        requires Detail::Inherited<decltype(&T::Start)>;
    };
    constexpr bool skipsFixed = requires {
        requires Detail::Inherited<decltype(&T::FixedUpdate)>;
    };
    constexpr bool skipsUpdate = requires {
        requires Detail::Inherited<decltype(&T::Update)>;
    };
    constexpr bool skipsLate = requires {
        requires Detail::Inherited<decltype(&T::LateUpdate)>;
    };
    _gainingComponent = this;
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component),
           (skipsStart ? 0 : Component::kStart) | (skipsFixed ? 0 : Component::kFixedUpdate) |
               (skipsUpdate ? 0 : Component::kUpdate) | (skipsLate ? 0 : Component::kLateUpdate));
    return *component;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInParents() const {
    for (const Object* above = this; above; above = above->_parent) {
        if (T* found = above->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren(Hidden hidden) const {
    return Detail::First<T>(Detail::FindBelow(*this, Detail::IsA<T>, hidden, 1));
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Hidden hidden) const {
    return Detail::All<T>(Detail::FindBelow(*this, Detail::IsA<T>, hidden, Detail::kNoLimit));
}

}  // namespace Engine
