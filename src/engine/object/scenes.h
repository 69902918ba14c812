// One scene stands at a time, next to the objects that persist. Scenes change between frames: the old one is
// destroyed, the new one is built and woken, and then the two events are raised, before any Start hook.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/object/template.h"

namespace Engine {

// A scene on its way. Nothing of it wakes while its activation is held.
struct SceneLoad {
    int index = 0;
    bool allowActivation = true;
    bool isLoaded = false;
    bool isDone = false;
};

class Scenes {
public:
    static inline Event<std::string> OnActiveSceneChanged;  // With the new scene's name.
    static inline Event<std::string> OnSceneLoaded;

    // Scenes are numbered from 0 in the order they are added.
    static void Add(Template scene);
    static int IndexOf(std::string_view name);  // -1 for an unknown one.
    static std::string NameOf(int index);

    // The scene's own object: the parent of its top-level objects and the owner of work that ends with it.
    static Object& Current();
    static const std::string& CurrentName() { return Current().name; }
    static int CurrentIndex() { return IndexOf(CurrentName()); }

    static Object& Persistent();
    static void KeepAcrossScenes(Object& object) { object.Root().SetParent(Persistent()); }

    // At the start of the next frame. A later request replaces an earlier one that is still waiting.
    static void Load(int index);
    static void Load(std::string_view name) { Load(IndexOf(name)); }
    // Loaded a frame later, and activated from the frame after that on, once it is allowed.
    static std::shared_ptr<SceneLoad> LoadInBackground(int index);
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) {
        return LoadInBackground(IndexOf(name));
    }

    // Another scene beside the current one, until it is unloaded or the next scene change. Null when unknown.
    static Object* LoadBeside(int index);
    static void Unload(std::string_view name);
    static void MakeCurrent(Object& sceneBeside);

private:
    friend class Frame;
    static void AdvanceLoad();
};

}  // namespace Engine
