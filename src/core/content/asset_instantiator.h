// Makes an object from an address, from the loader's template when the loader holds it already.
#pragma once

#include <map>
#include <string>

#include "core/content/asset_loader.h"

namespace Systems {

// Either a fresh instance, or the loaded template that the receiver still has to instantiate.
struct InitializedAsset {
    AssetHandle<Template> source;
    Ref<Object> instance;

    Object& InstanceUnder(Object& parent) const { return source ? Instantiate(*source, parent) : *instance; }
};

class AssetInstantiator : public Owner {
public:
    Event<InitializedAsset, bool> OnAssetInitSuccessful;  // True when it is the template.
    Event<std::string> OnAssetInitFailed;

    // The loader must outlive this.
    explicit AssetInstantiator(AssetLoader<Template>& assetLoader) : _assetLoader(assetLoader) {}

    Routine InitializeAsset(std::string address, Ref<Object> parentTransform);

    // Destroys the instance that was last made of that address, or unloads the template that was handed out.
    void ReleaseAfterInstantiate(const std::string& address);

private:
    AssetLoader<Template>& _assetLoader;
    std::map<std::string, InitializedAsset> _handleDictionary;
};

}  // namespace Systems
