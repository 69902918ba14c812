// Content as simple awaitable calls. A load that fails gives nothing instead of an error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/common/systems.h"
#include "platform/content/addressables.h"

namespace Systems {

class AddressablesManager : public Component {
public:
    template <class T>
    using PerAsset = std::function<void(const T&)>;

    // Made on first use; it lasts for the whole run.
    static Ref<AddressablesManager> Instance();

    Task<Ref<Object>> InstantiateGameObject(std::string path, Ref<Object> parent = nullptr);
    Task<Ref<Object>> InstantiateGameObject(std::string path, Vec3 position, Quat rotation);
    void ReleaseInstance(Ref<Object> instance) { Destroy(instance); }

    template <class T>
    Task<AssetHandle<T>> Load(std::string path) {
        const auto load = co_await Addressables::Load<T>(path).Settled();
        co_return load.Succeeded() ? load.Result() : nullptr;
    }

    template <class T>
    Task<std::vector<AssetHandle<T>>> LoadAssetsByLabel(std::string label, PerAsset<T> callback = nullptr) {
        return LoadFromList<T>({label}, callback, MergeMode::Union);
    }

    // An asset that fails to load is null in the list.
    template <class T>
    Task<std::vector<AssetHandle<T>>> LoadFromList(std::vector<std::string> labels, PerAsset<T> callback,
                                                   MergeMode mergeMode) {
        std::vector<AssetHandle<T>> assets;
        const auto located = co_await Addressables::Locate<T>(labels, mergeMode).Settled();
        if (!located.Succeeded()) co_return assets;
        std::vector<Task<AssetHandle<T>>> loads;
        for (const ContentLocation& location : located.Result())
            loads.push_back(Load<T>(location.primaryKey));
        for (const auto& load : loads) {
            assets.push_back(co_await load);
            if (assets.back() && callback) callback(*assets.back());
        }
        co_return assets;
    }

    template <class T>
    void ReleaseAsset(AssetHandle<T>& asset) {
        asset = nullptr;
    }

    // Ends when the download has, successfully or not.
    Task<> DownloadDependencies(std::string path);

    // Gives the scene's object once it stands, or nothing for an unknown name.
    Task<Ref<Object>> LoadScene(std::string sceneName, bool additive = false);
    void OnlyLoadScene(std::string sceneName, bool additive = false) { LoadScene(sceneName, additive); }
    void UnloadScene(const Object& scene);

    void Awake() override;

private:
    static void Create();

    static inline Ref<AddressablesManager> _instance;
};

}  // namespace Systems
