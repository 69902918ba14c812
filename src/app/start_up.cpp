#include "app/start_up.h"

#include "core/connection/connection_state_manager.h"
#include "core/content/addressable_initializer.h"
#include "core/content/asset_location_cache_manager.h"
#include "core/content/load_manager.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/scene_loading_manager.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "core/splash/splash_checks.h"
#include "economy/economy_layout.h"
#include "events/events_layout.h"
#include "level/records/level_data.h"
#include "level/records/play_mode_manager.h"
#include "meta/maps/loading/meta_asset_downloader.h"
#include "platform/device/settings.h"
#include "services/setup/services_layout.h"
#include "social/social_layout.h"

namespace Systems {
namespace {

void BuildInitialSystems(Object& root) {
    root.Add<SaveManager>();
    root.Add<DataManager>();
    root.Add<AddExceptionHandler>();
    root.Add<AddressableInitializer>().prod_accessToken = Settings::Text("content.accessToken");
    root.Add<LoadManager>();
}

void BuildSystems(Object& root) {
    // Core
    root.Add<ConnectionStateManager>();
    root.Add<VibrationManager>();
    root.Add<SceneLoader>();
    AddSoundManager(root);
    AddLoadingScreen(root);

    // Services
    AddServices(root);

    // Level
    root.Add<LevelData>();
    root.Add<PlayModeManager>();

    // Economy
    AddEconomySystems(root);

    // Meta
    AddMapLoading(root);

    // Events
    AddEventSystems(root);

    // Social
    AddSocialSystems(root);
}

void BuildBeforeSplash(Object& root) {
    root.Add<DeviceInfo>();
    root.Add<AssetLocationCacheManager>();
}

}  // namespace

void InitialBootstrapper::Execute() {
    Instantiate({"InitialSystems", BuildInitialSystems}, Scenes::Persistent());
}

void Bootstrapper::Execute() {
    Instantiate({"Systems", BuildSystems}, Scenes::Persistent());
}

void BeforeSplashScripts::Execute() {
    Instantiate({"BeforeSplash", BuildBeforeSplash});
}

}  // namespace Systems
