/*
 * Rebuilds the warning each time it is enabled, from the streak's current boosters and flame, then
 * either returns to the level or leaves it for the menu or a restart, as isQuitPanel decides.
 */
#include "events/streak/streak_fail_panel.h"

#include "core/common/collections.h"
#include "core/panels/ui_manager.h"
#include "core/scenes/scene_ids.h"
#include "events/streak/streak_feature_manager.h"
#include "level/hud/game_ui_manager.h"

namespace Systems {
namespace {

constexpr float kViewSize = 200;
constexpr int kEndOfLevelInterstitial = 1;

}  // namespace

void StreakFailPanel::OnEnable() {
    // The exchange empties the list, so views from an earlier showing are put away before new ones
    // are added.
    for (const Ref<BoosterView>& view : std::exchange(_boosterViews, {})) view->DeActivate();
    for (const ObjectInfo& entry : StreakFeatureManager::GetStreakObjects()) {
        if (!RewardIcon(entry.name)) continue;
        _boosterViews.push_back(
            AddBoosterView(*contentParent, Place::Sized(kViewSize, kViewSize), entry.name, entry.count));
    }
    // The flames start at streak 1, so streak 3 takes index 2. Streak 0 gives -1, which falls back
    // to the first flame.
    const int step = StreakFeatureManager::GetCurrentStreak() - 1;
    imgStreakIndicator->sprite = spriteStreakIndicators[HasIndex(spriteStreakIndicators, step) ? step : 0];
}

void StreakFailPanel::OnBtnContinueClicked() {
    object.SetActive(false);
    UIManager::Instance()->ExitPopUpView();
    UIManager::StartTime();
}

void StreakFailPanel::OnBtnQuitClicked() {
    GameUIManager::LeaveGameButton();
    UIManager::LoadSelectedScene(isQuitPanel ? kMenuScene.index : kGameScene.index);
    if (isQuitPanel) UIManager::ShowInterstitial(kEndOfLevelInterstitial);
    object.SetActive(false);
}

}  // namespace Systems
