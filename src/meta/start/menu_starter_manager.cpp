/*
 * Runs the menu's start sequence. MenuManager::Start leads to StartMenuStarters, which goes idle
 * or, after a win, plays the fly-ins and then walks through the sorted steps. The walk does not
 * wait for a shown step to be closed; it ends by setting MenuManager to idle. A feature can enter
 * the walk again through UpdateMenuStarterState.
 */
#include "meta/start/menu_starter_manager.h"

#include "core/connection/connection_state_manager.h"
#include "core/record/player_data_state.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "meta/start/menu_starter_animation_controller.h"
#include "meta/start/menu_starter_animation_data.h"

namespace Systems {

void MenuManager::UpdateMenuState(MenuState newState) {
    state = newState;
    Log::Info("Menu state is updated to IDLE");
    interactionBlocker->SetActive(false);
    OnMenuStateChanged(newState);
}

void MenuManager::Start() {
    MenuStarterManager::Instance()->StartMenuStarters();
}

void MenuStarterManager::AddStep(AfterWinStep step) {
    // Steps of equal order keep the order in which they were added: a second 30 goes after the
    // first 30 and before a 40.
    const auto later = std::ranges::upper_bound(_steps, step.order, {}, &AfterWinStep::order);
    _steps.insert(later, std::move(step));
}

void MenuStarterManager::StartMenuStarters() {
    UpdateMenuStarterState(MenuStarterAnimationData::isAnimationDataActive ? MenuStarterState::Animation
                                                                           : MenuStarterState::Idle);
}

void MenuStarterManager::UpdateMenuStarterState(MenuStarterState newState) {
    using enum MenuStarterState;
    if (newState == Idle) return Enter(Idle);
    if (newState == Animation) {
        PlayAfterWin();
        return;
    }
    const auto step = std::ranges::find(_steps, newState, &AfterWinStep::state);
    // If no step has that state, the index equals the size, nothing is shown and the menu goes
    // idle.
    PlayStepsFrom(step - _steps.begin());
}

void MenuStarterManager::UpdateToNextState() {
    Log::Info("Updating to next menu starter state");
    MenuManager::Instance()->UpdateMenuState(MenuState::Idle);
}

Task<> MenuStarterManager::PlayAfterWin() {
    constexpr float kFlyInDelay = 0.5f;
    {
        // Held only for this block, so the blocker is released before a step puts something up
        // that the player must tap.
        const BlockerHold still = interactionBlocker->Hold();
        Enter(MenuStarterState::Animation);
        co_await MenuStarterAnimationController::Instance()->PlayStarterAnimations(kFlyInDelay);
    }
    PlayStepsFrom(0);
}

void MenuStarterManager::PlayStepsFrom(size_t first) {
    for (size_t index = first; index < _steps.size(); ++index) {
        // The reference is used again after show(), so a step must not call AddStep from there.
        const AfterWinStep& step = _steps[index];
        // Entered before the checks, so listeners hear of steps that are then skipped too.
        Enter(step.state);
        if (step.asks && _hasAsked) continue;
        if (step.isDue && !step.isDue()) continue;
        // show() stands first so that steps that do not ask run as well.
        if (step.show() && step.asks) _hasAsked = true;
    }
    UpdateToNextState();
}

void MenuStarterManager::Enter(MenuStarterState newState) {
    state = newState;
    if (newState != MenuStarterState::IslandQuest)
        Log::Info("Menu starter state is updated to {}", ToUpper(EnumName(newState)));
    OnMenuStateChanged(newState);
}

void MenuStarterPremenuManager::GetPremenuObject() const {
    if ((!isInternetRequired || ConnectionStateManager::IsOnline()) && Player().isTutorialCompleted) {
        // Keeps the popup step from choosing the special offer as well.
        Player().showSpecialOfferPopup = false;
    } else {
        MenuStarterManager::Instance()->UpdateMenuStarterState(MenuStarterState::Idle);
    }
}

void MenuStarterPremenuManager::ExitPremenuObject() {
    MenuStarterManager::Instance()->UpdateToNextState();
    exitButton->onClick.Unsubscribe(*this);
}

}  // namespace Systems
