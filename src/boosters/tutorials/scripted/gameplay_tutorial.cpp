/*
 * Runs the tutorial scene: one manager turns states into physics pauses, popups and an event, and
 * another picks the step to show and wires the buttons. The step index is static, so it survives
 * the scene loads by which the buttons move on, and Awake reads it to choose the step. Completing
 * a step raises the index before a button is pressed.
 */
#include "boosters/tutorials/scripted/gameplay_tutorial.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/tween/graphic_tweens.h"

namespace Systems {
namespace {

using Sequence = GameplayTutorialSequenceManager;

constexpr int kSkipperDelayMs = 200;
constexpr int kPopupDelayMs = 500;
constexpr int kDarkMs = 250;
constexpr float kFadeSeconds = 0.5f;

void LeaveForMenu() {
    UIManager::LoadSelectedScene(kMenuScene.index);
    // Back to the first step, so that a later visit does not resume in the middle.
    Sequence::currentTutorialIndex = 0;
}

void ReloadScene() {
    UIManager::LoadSelectedScene(kGameTutorialScene.index);
}

}  // namespace

void GameplayTutorialManager::UpdateTutorialState(TutorialState newState) {
    state = newState;
    switch (newState) {
        case TutorialState::Run:
            Physics::autoSimulation = true;
            SoundManager::Instance()->DecideMusic();
            break;
        case TutorialState::Pause: Physics::autoSimulation = false; break;
        case TutorialState::TutorialPause: HandleTutorialPause(); break;
        case TutorialState::Complete: HandleComplete(); break;
        case TutorialState::Fail: HandleFail(); break;
    }
    // The handlers above are started but not awaited, so listeners hear of the state before the
    // delayed popup or skip button appears.
    OnTutorialStateChanged(newState);
}

void GameplayTutorialManager::OnDestroy() {
    // The switch is global, so leaving during a pause would otherwise stop physics in the next
    // scene too.
    Physics::autoSimulation = true;
}

Task<> GameplayTutorialManager::HandleTutorialPause() {
    Physics::autoSimulation = false;
    co_await Delay(kSkipperDelayMs);
    Sequence::Instance()->tutorialSkipper->SetActive(true);
}

Task<> GameplayTutorialManager::HandleComplete() {
    Log::Info("Tutorial Completed");
    if (Sequence::onBroomTutorial) Player().isTutorialCompleted = true;
    // Finishing step 0 makes this 1: Continue goes on from there, and Restart first takes it back
    // to 0. Outside the broom tutorial no popup opens, and Continue is clicked by code.
    ++Sequence::currentTutorialIndex;
    co_await Delay(kPopupDelayMs);
    Sequence::onBroomTutorial ? UIManager::Instance()->Open(*completedPopup)
                              : Sequence::Instance()->InvokeTutorialComplete();
}

Task<> GameplayTutorialManager::HandleFail() {
    Log::Info("Tutorial Failed");
    co_await Delay(kPopupDelayMs);
    UIManager::Instance()->Open(*failedPopup);
}

Task<> TutorialFade::TutorialFadeAnimation(PrepareTutorial prepareTutorial) {
    co_await Tweens::Fade(fadePanel, 1, kFadeSeconds);
    // The step changes while the panel is opaque. The callback is a by-value parameter, so it
    // lives in the coroutine after the caller has returned.
    prepareTutorial();
    co_await Delay(kDarkMs);
    Tweens::Fade(fadePanel, 0, kFadeSeconds);
}

void GameplayTutorialSequenceManager::Awake() {
    GetSelectedTutorial();
    tutorialSkipButton->onClick.Subscribe(*this, TutorialSkipButton);
    // Undoes the increment of HandleComplete, and is subscribed ahead of the reload. A failure
    // does not raise the index, so its restart button needs no such step.
    tutorialCompletedRestartButton->onClick.Subscribe(*this, [] { --currentTutorialIndex; });
    for (Button* restart : {tutorialCompletedRestartButton, tutorialFailedRestartButton}) {
        restart->onClick.Subscribe(*this, ReloadScene);
    }
    for (Button* onward : {tutorialCompletedContinueButton, tutorialFailedContinueButton}) {
        // Chosen once, while the index still names the current step. With three tutorials, index 1
        // gives 2 < 3 and a reload, and index 2 gives 3 < 3 and the menu. Asked after the
        // increment, it would leave one step early.
        onward->onClick.Subscribe(*this, HaveMoreTutorial() ? ReloadScene : LeaveForMenu);
    }
}

void GameplayTutorialSequenceManager::GetSelectedTutorial() {
    currentTutorialObject = tutorials.at(currentTutorialIndex);
    currentTutorialObject->SetActive(true);
}

void GameplayTutorialSequenceManager::FadeToSelectedTutorial(int selectedTutorialIndex) {
    currentTutorialIndex = selectedTutorialIndex;
    tutorialFade->TutorialFadeAnimation([this] { GetSelectedTutorial(); });
}

void GameplayTutorialSequenceManager::TutorialSkipButton() {
    LeaveForMenu();
    // Skipping counts as completion, since the menu opens this scene for a player whose tutorial
    // is unfinished.
    Player().isTutorialCompleted = true;
}

}  // namespace Systems
