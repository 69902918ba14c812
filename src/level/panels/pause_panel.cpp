/*
 * Stops a running level and acts on what the player does meanwhile. InGamePanel stops time, asks
 * the pause panel and starts time again only on Back. The pause panel's own buttons either flip a
 * setting, which leaves it open, or enter a leave chain, whose answer decides whether it cancels.
 */
#include "level/panels/pause_panel.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "economy/adverts/ad_manager.h"
#include "level/panels/leave_chains.h"
#include "level/panels/panel_layouts.h"
#include "level/state/game_manager.h"

namespace Systems {

Task<> InGamePanel::PauseGame() {
    UIManager::StopTime();
    // Any other reply leaves time stopped, as when a lost level closes the panel and the offer
    // takes over.
    if (co_await Ask(OpenPausePanel()) == Reply::Back) UIManager::StartTime();
}

void InGamePanel::OnApplicationPause(bool paused) {
    // An advert also sends the app to the background, and that must not open the pause panel.
    if (AdManager::GamePauseOnShowingAd) return;
    if (paused && GameManager::state == GameState::Run) PauseGame();
}

void PausePanel::Registration() {
    LevelPanel::Registration();
    const auto onClick = [this](const PausePanelButtonContent& content, void (*toggle)()) {
        content.btn->onClick.Subscribe(*this, [this, toggle] {
            // The toggle comes first, because the marks are read from the player's settings after
            // the change.
            toggle();
            UpdateMarks();
        });
    };
    onClick(btnSoundContent, [] { SoundManager::Instance()->ToggleEffects(); });
    onClick(btnMusicContent, [] { SoundManager::Instance()->ToggleMusic(); });
    onClick(btnVibrationContent, VibrationManager::ToggleVibration);

    // A toy that lands after the time is over loses the level even now, and the offer takes this panel's
    // place.
    GameManager::OnGameStateChanged.Subscribe(*this, [this](GameState state) {
        if (state == GameState::Lose && object.IsActive()) DeActivate();
    });
}

void PausePanel::OnEnable() {
    LevelPanel::OnEnable();
    UpdateMarks();
}

void PausePanel::UpdateMarks() const {
    btnSoundContent.inActiveObj->SetActive(Player().effects == 0);
    btnMusicContent.inActiveObj->SetActive(Player().music == 0);
    btnVibrationContent.inActiveObj->SetActive(Player().vibration == 0);
}

Task<> PausePanel::OnBtnHomeClicked() {
    // False needs no step here: the chain has then shown the way out or brought this panel back
    // itself.
    if (co_await StaysRatherThanQuit(*this, false)) Cancel();
}

Task<> PausePanel::OnBtnRestartClicked() {
    if (co_await StaysRatherThanRestart(*this)) Cancel();
}

}  // namespace Systems
