// The bookkeeping behind objects and components: who is awake, who gets which hook, who goes at the end of
// the frame. For this folder only.
#pragma once

#include <functional>

#include "engine/object/component.h"

namespace Engine {

class World {
public:
    static Object& NewRoot(std::string name);
    // Nothing below the object wakes until the layout has returned.
    static void BuildAsleep(Object& object, const std::function<void(Object&)>& layout);

    static void Adopt(Component& component);
    static void UpdateActive(Object& top);
    static void UpdateRunning(Component& component);
    static std::vector<Component*> Find(Detail::ComponentTest test, Hidden hidden, size_t limit);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void Broadcast(void (Component::*hook)(bool), bool value);

    static void Doom(Object& object);
    static void Doom(Component& component);
    static void DestroyDoomed();

private:
    static void Wake(Component& component);
    static void SpreadActive(Object& object, std::vector<Component*>& changed);
    static void RunListed(Component::FrameHook hook, void (Component::*method)());
    static void DestroyTree(Object& top);
    static void DestroyComponent(Component& component);
    static void SayFarewell(Component& component);
    static void Forget(Component& component);
    static void Free(Object& object);
};

}  // namespace Engine
