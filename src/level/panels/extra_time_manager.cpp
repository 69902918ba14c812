/*
 * Answers a loss with the fail sound and the next offer, or with the fail panel once
 * extraTimeCounter has passed the end of the ladder.
 */
#include "level/panels/extra_time_manager.h"

#include "core/sound/sound_manager.h"
#include "level/panels/panel_layouts.h"
#include "level/state/game_manager.h"

namespace Systems {

void ExtraTimeManager::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, &ExtraTimeManager::GameManagerOnGameStateChanged);
}

void ExtraTimeManager::GameManagerOnGameStateChanged(GameState state) const {
    if (state != GameState::Lose) return;
    SoundManager::PlaySound("fail", 0.3f);
    isExtraTimeConsumed() ? OpenFailPanel() : OpenExtraTimePanel();
}

void ExtraTimeManager::DecrementRemainingAds() {
    // Lowered before the event goes out, because the panel that hears it reads adCost.
    --adCost;
    DecrementRemainingAdCost();
}

}  // namespace Systems
