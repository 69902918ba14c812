#include "engine/object/scenes.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/content/arrival.h"
#include "engine/object/world.h"

namespace Engine {
namespace {

std::vector<Template> scenes;
std::shared_ptr<SceneLoad> pendingLoad;
Ref<Object> current;
std::vector<Ref<Object>> beside;

bool IsKnown(int index) {
    return index >= 0 && index < std::ssize(scenes);
}

// What the last scene freed goes back to the system, which would otherwise count it against the game: the
// allocator keeps freed memory for itself, and a level frees a great deal of it in small pieces.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

void Scenes::Add(Template scene) {
    scenes.push_back(std::move(scene));
}

int Scenes::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &Template::name);
    return found == scenes.end() ? -1 : found - scenes.begin();
}

std::string Scenes::NameOf(int index) {
    return IsKnown(index) ? scenes[index].name : "";
}

Object& Scenes::Current() {
    if (!current) current = World::NewRoot("");
    return *current;
}

Object& Scenes::Persistent() {
    static Object& root = World::NewRoot("Persistent");
    return root;
}

void Scenes::Load(int index) {
    LoadInBackground(index)->isLoaded = true;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{.index = index});
    if (IsKnown(index)) {
        pendingLoad = load;
    } else {
        Log::Fault("Asked to load a scene that does not exist");
    }
    return load;
}

Object* Scenes::LoadBeside(int index) {
    if (!IsKnown(index)) return nullptr;
    Object& root = World::NewRoot(scenes[index].name);
    beside.push_back(root);
    World::BuildAsleep(root, scenes[index].layout);
    OnSceneLoaded(root.name);
    return &root;
}

void Scenes::Unload(std::string_view name) {
    for (const Ref<Object>& scene : beside) {
        if (scene && scene->name == name) Destroy(scene);
    }
}

void Scenes::MakeCurrent(Object& sceneBeside) {
    const auto found = std::ranges::find(beside, &sceneBeside, &Ref<Object>::Get);
    if (found == beside.end()) return;
    std::swap(*found, current);
    OnActiveSceneChanged(current->name);
}

void Scenes::AdvanceLoad() {
    if (!pendingLoad || !std::exchange(pendingLoad->isLoaded, true) || !pendingLoad->allowActivation) return;
    // Models are read as their objects are made, so a scene is built only once the content asked for has
    // come.
    if (Arrival::IsAnyAwaited()) return;
    const auto load = std::exchange(pendingLoad, nullptr);
    const Template scene = scenes[load->index];
    Destroy(current);
    for (const Ref<Object>& other : std::exchange(beside, {})) Destroy(other);
    World::DestroyDoomed();
    ReturnFreedMemory();
    current = World::NewRoot(scene.name);
    World::BuildAsleep(*current, scene.layout);
    load->isDone = true;
    OnActiveSceneChanged(scene.name);
    OnSceneLoaded(scene.name);
}

}  // namespace Engine
