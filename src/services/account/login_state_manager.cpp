#include "services/account/login_state_manager.h"

#include "core/common/game_constants.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "core/scenes/scene_loader.h"
#include "engine/base/log.h"
#include "services/account/player_data_sync_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_config_data_manager.h"
#include "social/boards/leaderboard_manager.h"

namespace Systems {
namespace {

bool IsLinked() {
    return SignInState::GetState() == SignInState::State::Facebook;
}

}  // namespace

void LoginStateManager::Awake() {
    PlayerDataSyncManager::OnPlayerDataStateChangedAfterLogin.Subscribe(*this,
                                                                        &LoginStateManager::AdoptServerCopy);
}

Task<> LoginStateManager::AdoptServerCopy() {
    const PlayerDataState newState = PlayerDataSyncManager::NewState;
    // At the app's start the copy can arrive before the table of maps.
    co_await Until(RemoteConfigDataManager::IsFetchComplete);
    try {
        const int mapID = newState.metaProgression.currentMapID;
        const std::string address;  // PENDING(MetaDataManager): MetaMapDict.at(mapID).Address
        if (mapID != Player().metaProgression.currentMapID && !co_await LoadMetaMap(address)) {
            Log::Info("Meta map {} download failed after fb login success. Try to unlink from the provider..",
                      address);
            if (IsLinked()) RollBack();
            co_return;
        }
        Log::Info("Meta map {} loaded after fb login success.", address);
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(
            fmt::format("Exception while switching the new data state afetr login: {}", error.what()));
        co_return RollBack();
    }
    if (IsLinked()) OnMetaMapDownloaded(newState);
}

Task<bool> LoginStateManager::LoadMetaMap(std::string /*address*/) {
    co_return true;  // PENDING(MetaMapLoader): load the map at that address with a loader of our own; false
                     // on failure
}

void LoginStateManager::OnMetaMapDownloaded(const PlayerDataState& newState) {
    SaveManager::SetPlayerDataState(newState);
    PlayerDataSyncManager::UpdateUserIDWithLocalUserID(PlayerDataSyncManager::_providerUserID,
                                                       UserInfo::GetUserID());
    LeaderboardManager::DeleteUserDataFromLeaderboard(PlayerDataSyncManager::_loadedUserID);
    Log::Info("Reloaded successfully with user : {}", UserInfo::GetUserID());
    isNewAppLogin = true;
    // PENDING(MetaAreaLoader): LoadAllAreaSprites(true)
    // PENDING(MetaAssetDownloader): RecoverFacebookMetaCacheData(2)
    AuthManager::OnAccountStatePopup(PopupAccountType::FacebookSignInSuccess);
    OnFBloginInfoChanged(true);
}

void LoginStateManager::RollBack() {
    AuthManager::Instance()->RolloutSignInState(GameConstants::FACEBOOK_PROVIDER);
    OnFBloginInfoChanged(false);
    AuthManager::OnAccountStatePopup(PopupAccountType::FacebookSignInFail);
}

void LoginStateManager::RestartApplicationAfterLogin() {
    const SceneId scene = Player().isTutorialCompleted ? kMenuScene : kNewGameTutorialScene;
    if (isNewAppLogin) SceneLoader::Instance()->LoadScene(scene.name, 0);
}

}  // namespace Systems
