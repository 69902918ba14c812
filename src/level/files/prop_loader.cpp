/*
 * Starts a load for every object of the level except the seasonal one, then awaits them in turn
 * and keeps the handles by template name. OnLevelPropsLoaded fires only if all of them succeeded.
 * The seasonal prop is loaded separately and has its own event.
 */
#include "level/files/prop_loader.h"

#include "engine/base/log.h"
#include "level/records/level_data.h"
#include "meta/prize_bar/prize_bar.h"

namespace Systems {

Routine PropLoader::LoadLevelProps() {
    std::vector<Task<AssetHandle<Template>>> loads;
    for (const ObjectInfo& entry : LevelData::currentLevelInfo.value().objects) {
        if (entry.name != "seasonalObject") loads.push_back(Addressables::Load<Template>(entry.name));
    }
    bool isComplete = true;
    for (const auto& load : loads) {
        if ((co_await load.Settled()).Succeeded()) {
            // Emplace keeps the first handle under a name, so two entries with one template count
            // once in the log.
            _loadedLevelPropsDict.emplace(load.Result()->name, load.Result());
        } else {
            // The loop goes on, so props that load after a failure are still kept, though the
            // event is withheld.
            isComplete = false;
        }
    }
    if (!isComplete) co_return Log::Error("Level objects load operation is UNSUCCESSFUL.");
    OnLevelPropsLoaded();
    Log::Info("Level objects load operation is SUCCESSFUL. Loaded object count: {}",
              _loadedLevelPropsDict.size());
}

Routine PropLoader::LoadSeasonalObjectProp() {
    const std::string prop = PrizeBar::GetCurrentPrizeBarInfo().seasonalObjectData.prop;
    const auto load = co_await Addressables::Load<Template>(prop).Settled();
    if (!load.Succeeded()) co_return Log::Error("Seasonal object load operation is UNSUCCESSFUL.");
    _loadedSeasonalObjectProp = load.Result();
    OnSeasonalObjectPropLoaded();
    Log::Info("Seasonal object load operation is SUCCESSFUL.");
}

}  // namespace Systems
