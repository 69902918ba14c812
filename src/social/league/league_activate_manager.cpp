/*
 * Compares the play mode with the player's saved league flag to find out whether a league has just
 * begun or ended. The check runs once in Start and again after each completed meta animation.
 */
#include "social/league/league_activate_manager.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "level/records/play_mode_manager.h"
#include "meta/maps/areas/meta_end_animation_panel.h"

namespace Systems {

void LeagueActivateManager::Awake() {
    MetaEndAnimationPanel::OnMetaAnimationCompleted.Subscribe(
        *this, &LeagueActivateManager::TryActivationTransition);
}

void LeagueActivateManager::Start() {
    // The map is added only when a league is running and nothing changed just now; a league that
    // ends in this very call gets no map.
    if (!TryActivationTransition() && Player().isLeagueActive) Instantiate(finalMap, *mapHolder);
}

bool LeagueActivateManager::TryActivationTransition() {
    if (CheckLeagueStarting()) {
        Log::Info("League is starting!");
        return true;
    }
    if (!CheckLeagueEnding()) return false;
    EndLeague();
    Log::Info("League is ending!");
    return true;
}

bool LeagueActivateManager::CheckLeagueStarting() {
    return PlayModeManager::IsRound() && !Player().isLeagueActive;
}

bool LeagueActivateManager::CheckLeagueEnding() {
    return PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Level && Player().isLeagueActive;
}

void LeagueActivateManager::EndLeague() {
    UIManager::Instance()->InstantiatePopup(leagueEndPopup);
    // Cleared before the event goes out, so listeners already see the league as over and a second
    // check does not end it again.
    Player().isLeagueActive = false;
    OnLeagueEnded();
}

}  // namespace Systems
