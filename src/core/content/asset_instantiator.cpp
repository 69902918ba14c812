/*
 * Turns an address into an object or a ready template, and remembers which it was. InitializeAsset
 * asks the shared loader first and instantiates through the content system only when the loader
 * has nothing; ReleaseAfterInstantiate reads the remembered entry to undo the right one.
 */
#include "core/content/asset_instantiator.h"

#include "core/content/addressable_helper.h"

namespace Systems {

Routine AssetInstantiator::InitializeAsset(std::string address, Ref<Object> parentTransform) {
    InitializedAsset asset{.source = _assetLoader.TryGetLoadedAsset(address)};
    if (!asset.source) {
        const auto made = co_await Addressables::Instantiate(address, parentTransform).Settled();
        // A cancelled request ends silently, with neither event and no entry.
        if (made.IsCancelled()) co_return;
        if (made.IsFaulted()) {
            AddressableHelper::LogLoadError(address, made.Error());
            co_return OnAssetInitFailed(address);
        }
        asset.instance = made.Result();
    }
    OnAssetInitSuccessful(asset, asset.source != nullptr);
    _handleDictionary[address] = asset;
}

void AssetInstantiator::ReleaseAfterInstantiate(const std::string& address) {
    // Taking the entry out of the map makes a second release of the same address do nothing.
    const auto entry = _handleDictionary.extract(address);
    if (!entry) return;
    // Passing false keeps the location, so the loader can still know the address afterwards.
    if (entry.mapped().source) _assetLoader.UnloadAsset(address, false);
    Destroy(entry.mapped().instance);
}

}  // namespace Systems
