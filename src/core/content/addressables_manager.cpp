/*
 * Wraps content and scene calls in tasks, where a failed instantiation or an unknown scene gives
 * null. One component stands behind them: Instance creates it on demand, and its Awake registers
 * it and keeps it across scene changes.
 */
#include "core/content/addressables_manager.h"

#include "engine/object/scenes.h"

namespace Systems {

Ref<AddressablesManager> AddressablesManager::Instance() {
    // Create assigns nothing itself; it is the new component's Awake that fills _instance.
    if (!_instance) Create();
    return _instance;
}

Task<Ref<Object>> AddressablesManager::InstantiateGameObject(std::string path, Ref<Object> parent) {
    const auto made = co_await Addressables::Instantiate(path, parent).Settled();
    co_return made.Succeeded() ? made.Result() : nullptr;
}

Task<Ref<Object>> AddressablesManager::InstantiateGameObject(std::string path, Vec3 position, Quat rotation) {
    const AssetHandle<Template> source = co_await Load<Template>(path);
    // Load turns a failure into a null handle, so the handle is tested before it is dereferenced.
    co_return source ? &Instantiate(*source, Scenes::Current(), position, rotation) : nullptr;
}

Task<> AddressablesManager::DownloadDependencies(std::string path) {
    co_await Addressables::DownloadDependencies(path).Settled();
}

Task<Ref<Object>> AddressablesManager::LoadScene(std::string sceneName, bool additive) {
    // A negative index means that the name is unknown; leaving here keeps it from both ways of
    // loading below.
    if (Scenes::IndexOf(sceneName) < 0) co_return nullptr;
    if (additive) {
        co_await NextFrame();
        co_return Scenes::LoadBeside(Scenes::IndexOf(sceneName));
    }
    const auto load = Scenes::LoadInBackground(sceneName);
    co_await Until([load] { return load->isDone; });
    co_return Scenes::Current();
}

void AddressablesManager::UnloadScene(const Object& scene) {
    Scenes::Unload(scene.name);
}

void AddressablesManager::Awake() {
    // The first component stays registered. A later one removes itself and leaves _instance as it
    // was.
    if (_instance) return Destroy(this);
    _instance = this;
    Scenes::KeepAcrossScenes(object);
}

void AddressablesManager::Create() {
    Scenes::Persistent().AddChild("AddressablesManager").Add<AddressablesManager>();
}

}  // namespace Systems
