// Nothing in the game starts a league yet, so a developer starts and ends one from here.
#include "core/record/player_data_state.h"
#include "drive/commands.h"
#include "level/records/play_mode_manager.h"
#include "social/league/league_activate_manager.h"

namespace Drive {

// "start" plays rounds from now on; "end" goes back to the levels, and the menu's next start ends the league.
Json LeagueCommand(Driver&, Arguments arguments) {
    const std::string step = arguments.Word();
    if (step == "start") {
        Player().isLeagueActive = true;
        PlayModeManager::UpdatePlayMode(PlayModeManager::PlayMode::Round);
        LeagueActivateManager::OnLeagueStarted();
    } else if (step == "end") {
        PlayModeManager::UpdatePlayMode(PlayModeManager::PlayMode::Level);
    } else {
        Fail("league takes start or end");
    }
    return {};
}

}  // namespace Drive
