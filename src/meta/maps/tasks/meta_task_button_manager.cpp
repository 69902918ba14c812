/*
 * Decides which of three faces the task button wears and what a click on it does. Map spawns,
 * finished builds, star changes and the start and end of a league arrive as events subscribed in
 * Awake. Those that can change the face end in SetButtonState, which redraws the button, stores
 * the result in the static state and announces it. OnClicked reads that same state, so the face
 * last drawn decides the action.
 */
#include "meta/maps/tasks/meta_task_button_manager.h"

#include "core/connection/connection_state_manager.h"
#include "core/panels/generic_flying_text.h"
#include "core/record/data_manager.h"
#include "engine/tween/tweens.h"
#include "level/records/play_mode_manager.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/meta_map_spawner.h"
#include "meta/maps/meta_map_switcher.h"
#include "meta/maps/tasks/meta_item_builder.h"
#include "meta/maps/tasks/meta_menu_manager.h"
#include "social/league/league_activate_manager.h"

namespace Systems {
namespace {

bool IsLevelPlay() {
    return PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Level;
}

}  // namespace

void MetaTaskButtonManager::Awake() {
    // Taken before a pulse can run: StopPulse restores this scale, and the pulse's target is a
    // multiple of it.
    _parentScale = buttonParent->LocalScale();
    // The state is static and outlives this component. Back at None, it differs from whatever
    // SetButtonState gets first, so the first call draws the whole button.
    state = TaskButtonState::None;
    mainButton->onClick.Subscribe(*this, &MetaTaskButtonManager::OnClicked);
    MetaMapSpawner::OnMetaMapSpawned.Subscribe(*this, &MetaTaskButtonManager::TryRegister);
    MetaItemBuilder::MetaBuildCompleted.Subscribe(*this, &MetaTaskButtonManager::SetCurrentButtonState);
    DataManager::OnDataChanged.Subscribe(*this, [this](PlayerDataType key, int) {
        // Passing the present state again refreshes the badge alone, as SetButtonState returns
        // early after it.
        if (key == PlayerDataType::star && state == TaskButtonState::Tasks) SetButtonState(state);
    });
    LeagueActivateManager::OnLeagueStarted.Subscribe(*this, &MetaTaskButtonManager::Unregister);
    LeagueActivateManager::OnLeagueEnded.Subscribe(*this, &MetaTaskButtonManager::Register);
}

void MetaTaskButtonManager::TryRegister() {
    IsLevelPlay() ? Register() : Unregister();
}

void MetaTaskButtonManager::Register() {
    metaContent->SetActive(true);
    SetCurrentButtonState();
}

void MetaTaskButtonManager::Unregister() {
    metaContent->SetActive(false);
}

void MetaTaskButtonManager::SetCurrentButtonState() {
    if (IsLevelPlay() && MetaMapSpawner::SpawnedMetaMap) SetButtonState(GetCurrentButtonState());
}

TaskButtonState MetaTaskButtonManager::GetCurrentButtonState() {
    const Ref<MetaMap> map = MetaMapSpawner::SpawnedMetaMap;
    if (!map || !map->CheckMapCompleted()) return TaskButtonState::Tasks;
    return MetaDataManager::GetMetaMapConsumeState() ? TaskButtonState::Consumed : TaskButtonState::NewArea;
}

void MetaTaskButtonManager::SetButtonState(TaskButtonState newState) {
    if (newState == TaskButtonState::None) throw std::out_of_range("newState");
    const bool isTasks = newState == TaskButtonState::Tasks;
    const bool isNewArea = newState == TaskButtonState::NewArea;
    const bool isConsumed = newState == TaskButtonState::Consumed;
    // Comes before the early return, because what the player can afford may change while the state
    // stays Tasks.
    purchasableNotification->SetActive(isTasks ? MetaDataManager::CheckMetaItemPurchasable() : isNewArea);
    if (newState == state) return;

    consumedText->SetActive(isConsumed);
    defaultText->object.SetActive(!isConsumed);
    defaultText->SetText(isNewArea ? "NEW AREA" : "TASKS");
    mainButton->SetInteractable(!isConsumed);
    newAreaParticles->SetActive(isNewArea);
    StopPulse();
    if (isNewArea) {
        // With a parent scale of 1 and the default fields, the button swings between 1 and 1.06,
        // taking 0.5 each way.
        _buttonTween = Tweens::Scale(buttonParent, _parentScale * largeScale, duration)
                           .Easing(Ease::Linear)
                           .Loops(kForever, Loop::Yoyo);
    }
    // Stored before the event goes out, so a listener that reads the static state finds the new
    // one.
    state = newState;
    OnButtonStateUpdated(newState);
}

void MetaTaskButtonManager::StopPulse() {
    // A killed tween can leave the button in mid-swing, so the scale is put back by hand.
    _buttonTween.Kill();
    buttonParent->SetLocalScale(_parentScale);
}

void MetaTaskButtonManager::OnClicked() {
    if (state == TaskButtonState::Tasks) OnTaskButtonClicked();
    if (state == TaskButtonState::NewArea) OnNewAreaButtonClicked();
}

void MetaTaskButtonManager::OnTaskButtonClicked() {
    MetaMenuManager::Instance()->EnterMenu();
}

void MetaTaskButtonManager::OnNewAreaButtonClicked() {
    // The button can still say "NEW AREA" with no map spawned; a click then tries the switch
    // again.
    if (!MetaMapSpawner::SpawnedMetaMap) return MetaMapSwitcher::Instance()->RetrySwitch();
    if (!MetaMapSwitcher::IsMapSwitchReady) {
        return GenericFlyingText::Instance()->Animate(
            ConnectionStateManager::IsOnline() ? "Please try again later"
                                               : "Expand your world! Go online to reveal the next area.");
    }
    MetaDataManager::GetNewArea();
    StopPulse();
}

}  // namespace Systems
