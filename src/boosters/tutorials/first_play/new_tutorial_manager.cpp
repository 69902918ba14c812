/*
 * Runs the tutorial as a small state machine. Start shows the first step and leads to Run;
 * NextTutorial moves to the following step and fades back into Run, or enters Complete when no
 * step is left, and a skip jumps to Complete directly. State is static, and the picking and the
 * hole read it through IsRunning, so toys can be picked up only in Run.
 */
#include "boosters/tutorials/first_play/new_tutorial_manager.h"

#include "core/common/collections.h"
#include "core/record/save_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currencies/level_currencies.h"
#include "engine/tween/graphic_tweens.h"
#include "level/records/level_data.h"
#include "services/account/player_updates.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

void Enter(NewTutorialState state) {
    NewTutorialManager::Instance()->UpdateNewTutorialState(state);
}

}  // namespace

void NewTutorialManager::UpdateNewTutorialState(NewTutorialState newState) {
    // A skip can come during a fade between steps. That fade still enters Run when it resumes, and
    // without this check it would replace Complete and open the toys to picking again.
    if (_isCompleted) return;
    State = newState;
    switch (newState) {
        case NewTutorialState::Start:
            // Time stands still only during the set-up: StartTutorials enters Run itself, inside
            // this call, and that sets the scale back to 1.
            Time::scale = 0;
            return NewTutorialDataManager::Instance()->StartTutorials();
        case NewTutorialState::Run: Time::scale = 1; return;
        case NewTutorialState::Tutorial: return;
        // State stays at NextTutorial until the fade enters Run, which keeps toys from being
        // picked while the steps change.
        case NewTutorialState::NextTutorial: return NewTutorialDataManager::Instance()->GetNextTutorial();
        case NewTutorialState::Complete: return HandleCompleteCase();
    }
    throw std::out_of_range("newState");
}

// The tutorial counts as level 1.
void NewTutorialManager::HandleCompleteCase() {
    // Raised before the rewards, so that a state change asked for by anything called below is
    // ignored and nothing is paid twice.
    _isCompleted = true;
    Player().isTutorialCompleted = true;
    SoundManager::Instance()->StopMusic();
    LevelData::GetNextLevelData();
    CoinManager::SaveCollectCoins();
    ++Player().star;
    ++Player().cumulativeStar;
    // With the player at level 2 this passes 1, the tutorial itself.
    PlayerLevelUpdateHandler::Handle(Player().level - 1);
    // Comes after the coins, stars and level update, and does not wait for the celebration that
    // starts below.
    SaveManager::SaveGameState();
    OnCompleted();
    newTutorialCompleteHandler->ExecuteCoroutine();
}

void NewTutorialDataManager::StartTutorials() {
    tutorialIndex = 0;
    for (Object* step : tutorials) step->SetActive(step == tutorials.front());
    Enter(NewTutorialState::Run);
}

void NewTutorialDataManager::GetNextTutorial() {
    // The index moves before it is checked. With two steps, the first call turns 0 into 1 and
    // fades from step 0 to step 1; the second turns 1 into 2, finds no such step and completes.
    if (HasIndex(tutorials, ++tutorialIndex)) {
        NewTutorialTransitionManager::Instance()->StartTransition(tutorials[tutorialIndex - 1],
                                                                  tutorials[tutorialIndex]);
        AnalyticsManager::GameTutorialComplete();
    } else {
        Enter(NewTutorialState::Complete);
        AnalyticsManager::BroomTutorialCompleted();
    }
}

// The steps are swapped while the panel covers the screen. Run begins before the panel fades out
// again, and that second half is not waited for, so the player can act while the picture returns.
Task<> NewTutorialTransitionManager::StartTransition(Ref<Object> oldObject, Ref<Object> newObject) {
    co_await Tweens::Fade(transitionPanel, 1, transitionDuration);
    oldObject->SetActive(false);
    newObject->SetActive(true);
    Enter(NewTutorialState::Run);
    Tweens::Fade(transitionPanel, 0, transitionDuration);
}

void NewTutorialSkipButton::Awake() {
    NewTutorialManager::OnCompleted.Subscribe(*this, [this] { object.SetActive(false); });
}

void NewTutorialSkipButton::SkipTutorial() {
    if (NewTutorialManager::Instance()->IsCompleted()) return;
    Enter(NewTutorialState::Complete);
    // Completing does not touch the index, so it still tells which step was skipped: 0 is the
    // first.
    NewTutorialDataManager::tutorialIndex != 0 ? AnalyticsManager::BroomTutorialSkipped()
                                               : AnalyticsManager::GameTutorialSkipped();
}

}  // namespace Systems
