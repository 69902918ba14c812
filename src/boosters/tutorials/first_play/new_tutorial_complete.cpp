/*
 * Closes the first-play tutorial: the handler switches the panel on as its reward step, the panel
 * pops up and counts its number from zero to the saved total, and the button fades to the next
 * scene. The panel and the handler ask the same function for that scene, so the two agree as long
 * as the level info does not change in between.
 */
#include "boosters/tutorials/first_play/new_tutorial_complete.h"

#include "core/panels/base_panel.h"
#include "core/panels/ui_manager.h"
#include "core/scenes/scene_loading_manager.h"
#include "economy/currencies/level_currencies.h"
#include "engine/tween/tweens.h"
#include "level/records/level_data.h"

namespace Systems {
namespace {

// A null currentLevelInfo leads to the menu instead of the game scene.
int SceneAfterTutorial() {
    return (LevelData::currentLevelInfo ? kGameScene : kMenuScene).index;
}

}  // namespace

void NewTutorialCompletePanel::Start() {
    PopupAnimation(object);
    btnContinue->onClick.Subscribe(*this, &NewTutorialCompletePanel::OnBtnContinueClicked);
    SetTotalCoin(0, CoinManager::savedTotalCoin);
}

void NewTutorialCompletePanel::SetTotalCoin(int currentCoin, int totalCoin) {
    txtGainCoin->SetNumber(currentCoin);
    // Without this, a second call during a count would leave two tweens writing different numbers
    // to one text.
    _counterTween.Kill();
    _counterTween = Tweens::Value(*this, currentCoin, totalCoin, gainCoinDuration, [this](float coins) {
        if (doVibrateGainCoin) VibrationManager::TriggerTapticByType(TapticType::light);
        // The cast drops the fraction, so 4.9 shows as 4.
        txtGainCoin->SetNumber(static_cast<int>(coins));
    });
}

void NewTutorialCompletePanel::OnBtnContinueClicked() {
    UIManager::ClickFeedback();
    SceneLoadingManager::Instance()->FadeToLevel(SceneAfterTutorial());
    // A second tap must not ask for a second fade.
    btnContinue->SetInteractable(false);
}

void NewTutorialCompleteHandler::Awake() {
    OnObjectsDisappeared.Subscribe(*this, [this] { objects->SetActive(false); });
}

int NewTutorialCompleteHandler::SceneAhead() const {
    return SceneAfterTutorial();
}

}  // namespace Systems
