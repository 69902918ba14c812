#include "meta/start/menu_starter_manager.h"

#include "core/common/collections.h"
#include "core/connection/connection_state_manager.h"
#include "core/record/player_data_state.h"
#include "economy/rewards/reward_animation_panel.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "meta/chests/chests.h"
#include "meta/start/menu_starter_animation_controller.h"
#include "meta/start/menu_starter_popup_manager.h"
#include "meta/start/menu_starter_tutorials.h"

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

void MenuStarterManager::StartMenuStarters() {
    UpdateMenuStarterState(MenuStarterAnimationData::isAnimationDataActive ? MenuStarterState::Animation
                                                                           : MenuStarterState::Idle);
}

void MenuStarterManager::UpdateMenuStarterState(MenuStarterState newState) {
    using enum MenuStarterState;
    state = newState;
    if (newState != IslandQuest)
        Log::Info("Menu starter state is updated to {}", ToUpper(EnumName(newState)));
    bool goesOn = true;
    switch (newState) {
        case Idle: goesOn = false; break;
        case Animation: goesOn = !HandleAnimation(); break;
        case Tutorial: HandleTutorial(); break;
        case Popup: HandlePopup(); break;
        case Chest: HandleChest(); break;
        case BonusBank: HandleBonusBank(); break;
        case SpeedRush: HandleSpeedRush(); break;
        case IslandQuest: HandleIslandQuest(); break;
    }
    if (goesOn) UpdateToNextState();
    OnMenuStateChanged(newState);
}

void MenuStarterManager::UpdateToNextState() {
    Log::Info("Updating to next menu starter state");
    if (HasIndex(menuStarterOrder, ++_menuStarterIdx)) {
        UpdateMenuStarterState(menuStarterOrder[_menuStarterIdx]);
    } else {
        MenuManager::Instance()->UpdateMenuState(MenuState::Idle);
    }
}

// True when the fly-ins have started: they move the sequence on.
bool MenuStarterManager::HandleAnimation() {
    constexpr float kFlyInDelay = 0.5f;
    interactionBlocker->SetActive(true);
    if (!MenuStarterAnimationData::isAnimationDataActive || IsEventShown()) return false;
    isAnimationActivated = true;
    MenuStarterAnimationController::Instance()->PlayStarterAnimations(kFlyInDelay);
    return true;
}

void MenuStarterManager::HandleTutorial() {
    interactionBlocker->SetActive(false);
    const MenuStarterTutorialType due = MenuStarterTutorialManager::Instance()->CheckTutorial();
    if (due == MenuStarterTutorialType::None || isPopupActivated || isChestActivated || IsEventShown())
        return;
    isTutorialActivated = true;
    MenuStarterTutorialPopups::Instance()->EnableTutorialPopupByType(due);
}

void MenuStarterManager::HandlePopup() {
    interactionBlocker->SetActive(false);
    if (isTutorialActivated || isChestActivated || IsEventShown()) return;
    Ref<Object> popup;
    if (!MenuStarterPopupManager::Instance()->GetCurrentPopup(popup)) return;
    isPopupActivated = true;
    if (popup) MenuStarterPopupManager::GetPopup(*popup);
}

void MenuStarterManager::HandleChest() {
    interactionBlocker->SetActive(false);
    if (isTutorialActivated || isPopupActivated || IsEventShown()) return;
    if (!MenuStarterChestManager::CheckChests()) return;
    isChestActivated = true;
    MenuStarterChestManager::OpenCurrentChest();
}

// Not over a prompt, nor over a payout of the pass that the menu's arrival has just opened.
void MenuStarterManager::HandleBonusBank() {
    const auto claim = RewardAnimationPanel::Instance();
    if (IsPromptShown() || IsEventShown() || (claim && claim->object.IsActive())) return;
    if (const auto pass = SeasonalPassManager::Instance()) pass->CheckSeasonDuration();
}

void MenuStarterManager::HandleSpeedRush() {
    isSpeedRushActivated = false;
    if (IsPromptShown() || isIslandQuestActivated || !isAnimationActivated) return;
    if (BalloonRaceManager::IsStageDecided()) isSpeedRushActivated = BalloonRaceManager::StateIsOkay = true;
}

void MenuStarterManager::HandleIslandQuest() {
    isIslandQuestActivated = false;
    if (IsPromptShown() || !isAnimationActivated) return;
    if (!IslandQuestManager::IsGameTypeDefault || !IslandQuestManager::IsIslandQuestStarts()) return;
    IslandQuestManager::OpenPanelRequest();
    isIslandQuestActivated = true;
}

void MenuStarterPremenuManager::GetPremenuObject() const {
    if ((!isInternetRequired || ConnectionStateManager::IsOnline()) && Player().isTutorialCompleted) {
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
