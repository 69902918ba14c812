/*
 * Keeps the registry of components and drives their hooks from Awake to OnDestroy. Adopt registers
 * a component, and UpdateActive and UpdateRunning derive its state from flags on it and its
 * object, listing it for the frame hooks it wants. The Run methods go through those lists and drop
 * what has stopped. Destruction has two stages: Doom only queues, and DestroyDoomed later calls
 * the last hooks and frees the memory, so raw component pointers held during a pass rely on hooks
 * dooming things and not deleting them.
 */
#include "engine/object/world.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/log.h"

namespace Engine {
namespace {

struct Lists {
    // Every component by its exact type, oldest first, so that a search tests one of each type.
    std::unordered_map<std::type_index, std::map<uint64_t, Component*>> byType;
    // An entry can outlive its component, so a reader must test it for null.
    std::map<uint8_t, std::vector<Ref<Component>>> byHook;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Raised before use, so serials start at 1 and a higher one means a younger component.
    uint64_t lastSerial = 0;
};

// Never destroyed: the world is still standing when the program exits.
Lists& TheLists() {
    static Lists& lists = *new Lists;
    return lists;
}

template <class... Args>
void CallHook(Component& component, void (Component::*hook)(Args...), Args... args) {
    // The hooks are virtual, so calling through the base's member pointer still reaches the
    // override.
    Log::Guarded(typeid(component).name(), [&] { (component.*hook)(args...); });
}

bool Any(Component&) {
    return true;
}

}  // namespace

Object& World::NewRoot(std::string name) {
    Object& root = *new Object(std::move(name));
    root._active = true;
    return root;
}

void World::BuildAsleep(Object& object, const std::function<void(Object&)>& layout) {
    // Clearing _active by hand makes the UpdateActive below see a change, and so wake the tree.
    object._asleep = true;
    object._active = false;
    Log::Guarded("Layout", [&] { layout(object); });
    object._asleep = false;
    UpdateActive(object);
}

void World::Adopt(Component& component) {
    component._serial = ++TheLists().lastSerial;
    TheLists().byType[typeid(component)][component._serial] = &component;
    // Waking comes first, since only an awake component can run. Under an inactive object both
    // calls change nothing, and UpdateActive makes up for them once it is shown.
    Wake(component);
    UpdateRunning(component);
}

void World::Wake(Component& component) {
    if (component._awake || !component.object._active) return;
    // Set before the hook, so that an Awake which hides and shows its own object is not called
    // twice.
    component._awake = true;
    CallHook(component, &Component::Awake);
}

void World::UpdateRunning(Component& component) {
    const bool shouldRun = component._awake && component._enabled && component.object._active;
    if (shouldRun == component._running) return;
    component._running = shouldRun;
    if (!shouldRun) return CallHook(component, &Component::OnDisable);
    // Walks the hook flags bit by bit, so the flags must be neighbouring single bits from kStart
    // to kLateUpdate. Hooks already listed are skipped: a component turned off and on within a
    // frame keeps its one entry and is not updated twice.
    for (uint8_t hook = Component::kStart; hook <= Component::kLateUpdate; hook <<= 1) {
        if (component._wantedHooks & ~component._listedHooks & hook)
            TheLists().byHook[hook].push_back(component);
    }
    component._listedHooks = component._wantedHooks;
    CallHook(component, &Component::OnEnable);
}

void World::SpreadActive(Object& object, std::vector<Component*>& changed) {
    const bool active = object._activeSelf && !object._asleep && (!object._parent || object._parent->_active);
    // Children depend on this object only through _active, so when that stays the same the whole
    // branch can be skipped.
    if (active == object._active) return;
    object._active = active;
    if (!active) object.StopAllRoutines();
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Object* child : object._children) SpreadActive(*child, changed);
}

// Hooks may show and hide things again, so each step goes by the state it finds and not by what was asked.
void World::UpdateActive(Object& top) {
    // The flags are settled for the whole tree before any hook runs. Then every Awake comes before
    // the first OnEnable, so an OnEnable can count on its neighbours in the tree having woken.
    std::vector<Component*> changed;
    const bool wasActive = top._active;
    SpreadActive(top, changed);
    if (top._active != wasActive && top._parent) top._parent->Notify(&Component::OnChildrenChanged);
    for (Component* component : changed) Wake(*component);
    for (Component* component : changed) UpdateRunning(*component);
}

std::vector<Component*> World::Find(Detail::ComponentTest test, Hidden hidden, size_t limit) {
    std::vector<Component*> found;
    for (const auto& [type, components] : TheLists().byType) {
        // All components in one map share an exact type, so testing the oldest answers for the
        // rest.
        if (components.empty() || !test(*components.begin()->second)) continue;
        for (const auto& [serial, component] : components) {
            if (hidden == Hidden::Include || component->object._active) found.push_back(component);
        }
    }
    // Types come in hash order, so sorting must precede the cut: a limit of 1 then gives the
    // oldest match overall.
    std::ranges::sort(found, {}, &Component::_serial);
    found.resize(std::min(limit, found.size()));
    return found;
}

void World::RunStarts() {
    auto& waiting = TheLists().byHook[Component::kStart];
    while (!waiting.empty()) {
        // Takes the list away before walking it. A Start that adds components fills a fresh list,
        // which the outer loop handles in turn.
        for (Component* component : std::exchange(waiting, {})) {
            if (!component) continue;
            component->_listedHooks &= ~Component::kStart;
            // One that stopped before its Start leaves the list but still wants the hook, so
            // UpdateRunning lists it again when it next runs.
            if (!component->_running) continue;
            component->_wantedHooks &= ~Component::kStart;
            CallHook(*component, &Component::Start);
        }
    }
}

void World::RunListed(Component::FrameHook hook, void (Component::*method)()) {
    // Whatever was enabled since the last pass gets its Start before its first update.
    RunStarts();
    auto& listed = TheLists().byHook[hook];
    std::erase_if(listed, [hook](Component* component) {
        // Clearing the flag along with the entry lets UpdateRunning list the component again
        // later.
        if (component && !component->_running) component->_listedHooks &= ~hook;
        return !component || !component->_running;
    });
    // Hooks may append to this list, so it is walked by index and only up to its first length.
    // With 5 listed, a sixth added on the way waits for the next pass, after its Start.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        if (Component& component = *listed[i]; component._running) CallHook(component, method);
    }
}

void World::RunFixedUpdates() {
    RunListed(Component::kFixedUpdate, &Component::FixedUpdate);
}

void World::RunUpdates() {
    RunListed(Component::kUpdate, &Component::Update);
}

void World::RunLateUpdates() {
    RunListed(Component::kLateUpdate, &Component::LateUpdate);
}

void World::Broadcast(void (Component::*hook)(bool), bool value) {
    for (Component* component : Find(Any, Hidden::Skip, Detail::kNoLimit)) {
        // Checked at the moment of the call, since an earlier hook may have stopped this one.
        if (component->_running) CallHook(*component, hook, value);
    }
}

void World::Doom(Object& object) {
    // The flag lets an object be doomed many times yet queued once.
    if (!std::exchange(object._doomed, true)) TheLists().doomedObjects.push_back(object);
}

void World::Doom(Component& component) {
    if (!std::exchange(component._doomed, true)) TheLists().doomedComponents.push_back(component);
}

void World::DestroyDoomed() {
    Lists& lists = TheLists();
    // Last hooks may doom more, so this repeats until both queues are empty. An entry that went
    // with an earlier tree, such as a child doomed beside its parent, reads as null and is
    // skipped.
    while (!lists.doomedObjects.empty() || !lists.doomedComponents.empty()) {
        for (Component* component : std::exchange(lists.doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        for (Object* object : std::exchange(lists.doomedObjects, {})) {
            if (object) DestroyTree(*object);
        }
    }
}

// Every hook runs while the whole tree still stands.
void World::DestroyTree(Object& top) {
    // Being asleep forces the tree inactive whatever _activeSelf says, so OnDisable runs before
    // OnDestroy.
    top._asleep = true;
    UpdateActive(top);
    for (Component* component : Detail::FindBelow(top, Any, Hidden::Include, Detail::kNoLimit)) {
        // An earlier OnDestroy may have moved this object out of the tree; it then lives on, as
        // Free follows only the children.
        if (component->object.IsWithin(top)) SayFarewell(*component);
    }
    top.Unlink();
    Free(top);
}

void World::DestroyComponent(Component& component) {
    component.SetEnabled(false);
    SayFarewell(component);
    Forget(component);
    auto& siblings = component.object._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Held here until the function returns, so the destructor runs when the list no longer
    // contains the component.
    const std::unique_ptr<Component> leaving = std::move(*place);
    siblings.erase(place);
}

void World::SayFarewell(Component& component) {
    // What never woke gets no farewell, so OnDestroy is paired with an earlier Awake.
    if (component._awake) CallHook(component, &Component::OnDestroy);
}

void World::Forget(Component& component) {
    // Needs the exact type, so it must run before destruction begins: inside a base destructor
    // typeid would name the base.
    TheLists().byType[typeid(component)].erase(component._serial);
    component.EndLife();
}

void World::Free(Object& object) {
    for (const auto& component : object._components) Forget(*component);
    object.EndLife();
    for (Object* child : std::exchange(object._children, {})) Free(*child);
    // Components go after the children but before the object, so their destructors can still use
    // their object reference.
    std::exchange(object._components, {});
    delete &object;
}

}  // namespace Engine
