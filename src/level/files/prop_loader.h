// Loads the templates of the current level's objects through the content system, for objects that are not in
// the bank.
#pragma once

#include <map>

#include "core/common/singleton.h"
#include "platform/content/addressables.h"

namespace Systems {

class PropLoader : public MonoSingleton<PropLoader> {
public:
    using Props = std::map<std::string, AssetHandle<Template>>;

    static inline Event<> OnLevelPropsLoaded;
    static inline Event<> OnSeasonalObjectPropLoaded;

    Routine LoadLevelProps();
    Routine LoadSeasonalObjectProp();

    const Props& GetLevelProps() const { return _loadedLevelPropsDict; }
    AssetHandle<Template> GetSeasonalObjectProp() const { return _loadedSeasonalObjectProp; }

private:
    Props _loadedLevelPropsDict;
    AssetHandle<Template> _loadedSeasonalObjectProp;
};

}  // namespace Systems
