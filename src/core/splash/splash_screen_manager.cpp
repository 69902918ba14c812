/*
 * Takes the player from the splash to the first scene through a chain of waits. Event handlers set
 * the flags for configuration, map and panels, and the SwitchScene routine waits on them in turn,
 * raising _progress as it goes. Update runs beside it each frame and eases the bar towards that
 * progress.
 */
#include "core/splash/splash_screen_manager.h"

#include "core/record/player_data_state.h"
#include "core/splash/splash_checks.h"
#include "core/splash/splash_screen_panel_manager.h"
#include "engine/base/log.h"
#include "engine/content/arrival.h"
#include "level/files/level_addressables.h"
#include "level/records/level_data.h"
#include "level/records/play_mode_manager.h"
#include "meta/maps/loading/meta_asset_downloader.h"
#include "meta/maps/meta_map_spawner.h"
#include "services/remote_config/remote_config_data_manager.h"

namespace Systems {
namespace {

// The routine adds this at each of its first three steps, giving 0.25, 0.5 and 0.75 before it sets
// 1.
constexpr float kProgressPerWait = 0.25f;
constexpr float kBarCatchUpRate = 12;

}  // namespace

void SplashScreenManager::Awake() {
    // A map that cannot be loaded does not keep the player from the levels.
    MetaMapLoader::OnCurrentMetaMapLoaded.Subscribe(*this, &SplashScreenManager::OnMetaMapLoaded);
    MetaMapLoader::OnCurrentMetaMapLoadFailed.Subscribe(*this, [this] { _isMetaMapLoaded = true; });
    SplashScreenPanelManager::OnPanelsConsumed.Subscribe(*this, [this] {
        Log::Info("Splash scene panels are consumed");
        _isPanelsConsumed = true;
    });
    RemoteConfigDataManager::OnFetchComplete.Subscribe(*this, &SplashScreenManager::OnFetchComplete);
    // The check comes after the subscriptions because its report can be the last one, and
    // OnPanelsConsumed may then be raised within this call.
    ConsentChecker::CheckConsent();
}

void SplashScreenManager::Start() {
    InitialScene = Player().isTutorialCompleted ? kMenuScene.name : kNewGameTutorialScene.name;
    SwitchScene();
}

void SplashScreenManager::Update() {
    const auto panels = SplashScreenPanelManager::Instance();
    progressBar->SetActive(!panels || !panels->IsShowingPanel());
    // The last stretch is the content that the next scene waits for, where it is still on its way.
    const float shown = std::min(_progress, 1 - kProgressPerWait * (1 - Engine::Arrival::ShareArrived()));
    // At 60 frames a second the bar closes 12 / 60 = 0.2 of the gap per frame. The clamp keeps a
    // long frame from overshooting.
    const float catchUp = Clamp01(Time::DeltaTime() * kBarCatchUpRate);
    // The maximum keeps the bar from moving backwards when the shown value drops.
    progressFill->fillAmount =
        std::max(progressFill->fillAmount, Lerp(progressFill->fillAmount, shown, catchUp));
}

Routine SplashScreenManager::SwitchScene() {
    Log::Info("Switch scene started..");
    _progress = kProgressPerWait;
    co_await Until([this] { return _isFetchCompleted; });

    _progress += kProgressPerWait;
    LoadMetaAssets();
    co_await Until([this] { return _isMetaMapLoaded; });
    Log::Info("_isMetaMapLoaded return true");

    _progress += kProgressPerWait;
    // Giving up also ends the wait, so the next line must tell the two outcomes apart. On failure
    // the routine ends here and no scene is loaded.
    co_await Until([] { return LevelData::isLevelDataLoaded || LevelAddressableLoader::HasGivenUp(); });
    if (!LevelData::isLevelDataLoaded) co_return ShowLevelsFailed();
    Log::Info("_isLevelDataLoaded return true");

    _progress = 1;
    Log::Info("Loading scene async: {}", InitialScene);
    const auto sceneLoader = Scenes::LoadInBackground(InitialScene);
    // Holding activation lets the scene load while the player is still answering panels.
    sceneLoader->allowActivation = false;
    co_await Until([this] { return _isPanelsConsumed; });

    Log::Info("Allowing scene activation...");
    sceneLoader->allowActivation = true;
}

// In Level mode the map is requested, and its loaded or failed event sets the flag later. In other
// modes no map is awaited, so the flag is set here to let SwitchScene pass.
void SplashScreenManager::LoadMetaAssets() {
    if (PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Level) {
        MetaMapUIObserver::UpdateMetaMapUIState(MetaMapUIState::Create);
    } else {
        _isMetaMapLoaded = true;
    }
    if (InitialScene == kMenuScene.name) MetaAssetDownloader::Instance()->DownloadMetaAssetsAutomatically();
}

void SplashScreenManager::OnFetchComplete() {
    Log::Info("Remote data fetch completed");
    _isFetchCompleted = true;
}

void SplashScreenManager::OnMetaMapLoaded(const std::string& address) {
    Log::Info("Meta map {} loaded", address);
    _isMetaMapLoaded = true;
}

}  // namespace Systems
