// Keeps the templates of the level's panels loaded for as long as its scene stands.
#pragma once

#include <map>

#include "core/common/singleton.h"
#include "platform/content/addressables.h"

namespace Systems {

class InGamePanelManager : public MonoSingleton<InGamePanelManager> {
public:
    // These two are the daily challenge's.
    static constexpr char kDailyFailKey[] = "dailychallengefailselectbooster";
    static constexpr char kDailyRestartKey[] = "dailychallengerestartselectbooster";

    // Null when it cannot be loaded. A key is loaded once.
    Task<AssetHandle<Template>> GetObject(const std::string& key);

private:
    void Awake() override;
    void LoadDependedPanelAssets();

    std::map<std::string, Task<AssetHandle<Template>>> _loadedObject;
};

void AddLevelPanelTemplates();

}  // namespace Systems
