/*
 * Writes the level label once, at Start, where a daily challenge takes precedence over a round,
 * and a round over a plain level. The marks on the switches are not set there: AudioSetup and
 * VibrationSetup read the settings at the moment they are called, so a later change needs another
 * call.
 */
#include "level/hud/game_interface_updater.h"

#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "events/daily_challenge/daily_challenge_manager.h"
#include "level/records/play_mode_manager.h"
#include "level/state/game_manager.h"

namespace Systems {

void GameInterfaceUpdater::Start() {
    if (GameManager::GameType == GameType::DailyChallenge) {
        levelText->SetText(DailyChallengeManager::GetActiveChallengeName());
    } else if (PlayModeManager::IsRound()) {
        levelText->SetText("ROUND {}", Player().leagueProgression.roundCumulative);
    } else {
        levelText->SetText("LEVEL {}", Player().level);
    }
}

// The child marks a switch that is off, hence the negation.
void GameInterfaceUpdater::AudioSetup() const {
    effects->Find("Inactive")->SetActive(!SoundManager::SoundCheck(SoundManager::SoundType::Effects));
    music->Find("Inactive")->SetActive(!SoundManager::SoundCheck(SoundManager::SoundType::Music));
}

void GameInterfaceUpdater::VibrationSetup() const {
    vibration->Find("Inactive")->SetActive(!VibrationManager::VibrationCheck());
}

}  // namespace Systems
