/*
 * Registers the templates of the level's panels and loads them as soon as the manager wakes.
 * AddLevelPanelTemplates has to run before that, since Awake asks for the same keys. Loads are
 * kept by key as tasks, which GetObject hands to whoever asks.
 */
#include "level/panels/in_game_panel_manager.h"

#include "core/content/addressables_manager.h"
#include "engine/base/log.h"
#include "level/hud/game_ui_manager.h"
#include "level/panels/panel_layouts.h"

namespace Systems {
namespace {

std::vector<Template> OwnTemplates() {
    return {{"ingameshoppanel", InGameShopLayout},
            {"pausepanel", PausePanelLayout},
            {"youwilllosequitpanel", [](Object& root) { YouWillLoseLayout(root, Leaving::Quit); }},
            {"youwillloserestartpanel", [](Object& root) { YouWillLoseLayout(root, Leaving::Restart); }},
            {"failpanel", FailPanelLayout},
            {"getmorelivespanel", GetMoreLivesLayout},
            {"notenoughcoinpanel", NotEnoughCoinLayout}};
}

}  // namespace

void AddLevelPanelTemplates() {
    for (const Template& panel : OwnTemplates()) Addressables::AddTemplate(panel.name, panel);
    Addressables::AddTemplate(GameUIManager::kQuickAdBreakKey, {"QuickAdBreakPanel", QuickAdBreakLayout});
}

void InGamePanelManager::Awake() {
    // Only the instance that the singleton points to loads anything; a second one logs an error
    // and removes its object.
    if (Instance().Get() == this) return LoadDependedPanelAssets();
    Log::Error("InGamePanelManager must be one!");
    Destroy(object);
}

void InGamePanelManager::LoadDependedPanelAssets() {
    for (const Template& panel : OwnTemplates()) GetObject(panel.name);
    for (const char* key : {kDailyFailKey, kDailyRestartKey}) {
        // Loaded only if their templates have been registered, unlike the keys above.
        if (Addressables::HasTemplate(key)) GetObject(key);
    }
}

Task<AssetHandle<Template>> InGamePanelManager::GetObject(const std::string& key) {
    // The task is stored while still loading, so a second request shares it. A failed load stays
    // stored as well and is not tried again.
    if (!_loadedObject.contains(key))
        _loadedObject[key] = AddressablesManager::Instance()->Load<Template>(key);
    return _loadedObject[key];
}

}  // namespace Systems
