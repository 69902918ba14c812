/*
 * Switches where levels come from by registering one set of loaders and unregistering the other.
 * Awake subscribes to the end of the remote configuration fetch, which then selects level play.
 * PlayModeState records whose loaders are registered, and the select and deselect helpers read it
 * to skip work already done.
 */
#include "level/records/play_mode_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "level/files/level_addressables.h"
#include "services/remote_config/remote_config_data_manager.h"
#include "social/league/league_rounds.h"

namespace Systems {

void PlayModeManager::Awake() {
    RemoteConfigDataManager::OnFetchComplete.Subscribe(*this, SelectPlayMode);
}

void PlayModeManager::UpdatePlayMode(PlayMode newMode) {
    // Raised while PlayModeState still holds the old mode, so a handler can compare the two.
    if (newMode != PlayModeState) OnPlayModeChanged(newMode);
    switch (newMode) {
        case PlayMode::Round: SelectRoundPlay(); break;
        case PlayMode::Level: SelectLevelPlay(); break;
        case PlayMode::None:
            DeselectLevelPlay();
            DeselectRoundPlay();
            break;
    }
    Log::Info("Play Mode is set to {}", EnumName(newMode));
}

void PlayModeManager::SelectLevelPlay() {
    if (PlayModeState == PlayMode::Level) return;
    // Has to precede the assignment below: it acts only while the state is still Round, and leaves
    // it at None.
    DeselectRoundPlay();
    LevelAddressableLoader::Register();
    LevelAddressableDownloader::Register();
    PlayModeState = PlayMode::Level;
}

void PlayModeManager::SelectRoundPlay() {
    if (PlayModeState == PlayMode::Round) return;
    DeselectLevelPlay();
    RoundAddressableLoader::Register();
    PlayModeState = PlayMode::Round;
}

void PlayModeManager::DeselectLevelPlay() {
    if (PlayModeState != PlayMode::Level) return;
    LevelAddressableLoader::Unregister();
    LevelAddressableDownloader::Unregister();
    PlayModeState = PlayMode::None;
}

void PlayModeManager::DeselectRoundPlay() {
    if (PlayModeState != PlayMode::Round) return;
    RoundAddressableLoader::Unregister();
    PlayModeState = PlayMode::None;
}

}  // namespace Systems
