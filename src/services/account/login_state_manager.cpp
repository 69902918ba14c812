/*
 * Replaces the local record with one that a different backend user stored under the same social
 * account. PlayerDataSyncManager raises an event once its shared values are set, and
 * AdoptServerCopy answers it: it waits for the remote configuration, fetches the copy's map if the
 * player is on another one, and hands over to OnMetaMapDownloaded. Until that last step the local
 * record is untouched, so a failed download needs no restoring. An adoption sets isNewAppLogin,
 * without which RestartApplicationAfterLogin loads nothing.
 */
#include "services/account/login_state_manager.h"

#include "core/common/game_constants.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "core/scenes/scene_loader.h"
#include "engine/base/log.h"
#include "meta/maps/loading/meta_asset_downloader.h"
#include "meta/maps/meta_data_manager.h"
#include "services/account/player_data_sync_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_config_data_manager.h"
#include "social/boards/leaderboard_manager.h"
#include "social/teams/teams_manager.h"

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
    // Copied before the first wait, because NewState is shared and a later sign-in may overwrite
    // it meanwhile.
    const PlayerDataState newState = PlayerDataSyncManager::NewState;
    // At the app's start the copy can arrive before the table of maps.
    co_await Until(RemoteConfigDataManager::IsFetchComplete);
    try {
        const int mapID = newState.metaProgression.currentMapID;
        const std::string address = MetaDataManager::Map(mapID).Address;
        // With the copy on map 4 and the player on map 3, map 4 has to load first; when both are
        // on the same map, the download is skipped.
        if (mapID != Player().metaProgression.currentMapID && !co_await MetaMapLoader::LoadAside(address)) {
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
    // The account may have been unlinked during the waits, and its record must not replace the
    // local one then.
    if (IsLinked()) OnMetaMapDownloaded(newState);
}

void LoginStateManager::OnMetaMapDownloaded(const PlayerDataState& newState) {
    SaveManager::SetPlayerDataState(newState);
    if (const auto teams = TeamsManager::Instance()) teams->TakeOverTeam();
    // Marks the server copy as this user's, so that the next sign-in takes the same-user path
    // instead of adopting it again. The result is not awaited.
    PlayerDataSyncManager::UpdateUserIDWithLocalUserID(PlayerDataSyncManager::_providerUserID,
                                                       UserInfo::GetUserID());
    LeaderboardManager::DeleteUserDataFromLeaderboard(PlayerDataSyncManager::_loadedUserID);
    Log::Info("Reloaded successfully with user : {}", UserInfo::GetUserID());
    isNewAppLogin = true;
    MetaAreaLoader::LoadAllAreaSprites(true);
    MetaAssetDownloader::RecoverFacebookMetaCacheData(MetaAssetDownloader::DefaultLocalMapCount);
    AuthManager::OnAccountStatePopup(PopupAccountType::FacebookSignInSuccess);
    // This is the class's own event; PlayerDataSyncManager has a separate one of the same name,
    // which ConfirmSignIn raises.
    OnFBloginInfoChanged(true);
}

void LoginStateManager::RollBack() {
    AuthManager::Instance()->RolloutSignInState(GameConstants::FACEBOOK_PROVIDER);
    OnFBloginInfoChanged(false);
    AuthManager::OnAccountStatePopup(PopupAccountType::FacebookSignInFail);
}

void LoginStateManager::RestartApplicationAfterLogin() {
    // After an adoption this reads the adopted record, so that record's tutorial flag picks the
    // scene.
    const SceneId scene = Player().isTutorialCompleted ? kMenuScene : kNewGameTutorialScene;
    if (isNewAppLogin) SceneLoader::Instance()->LoadScene(scene.name, 0);
}

}  // namespace Systems
