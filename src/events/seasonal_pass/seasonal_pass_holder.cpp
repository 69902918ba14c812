/*
 * Keeps the menu button in step with the season's manager: it draws the stored count on waking,
 * redraws on the manager's two events, and hides itself if it is enabled once the season is over.
 */
#include "events/seasonal_pass/seasonal_pass_holder.h"

#include "core/panels/ui_manager.h"
#include "engine/base/log.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"

namespace Systems {

void SeasonalPassHolder::Awake() {
    _manager = SeasonalPassManager::Instance();
    if (!_manager) return Log::Error("SeasonalPassManager not initialized. Please check it!!");
    ShowState(_manager->PrevCollectableItemCount);
    _manager->CollectableItemCountChanged.Subscribe(*this, &SeasonalPassHolder::CheckCollectableItems);
    _manager->SeasonOpened.Subscribe(*this, [this] {
        // OnEnable may have hidden the button when the last season ran out, so a new season has to
        // show it again, unless it is still locked.
        if (!IsUnlocked(object)) return;
        Activate();
        ShowState(SeasonalPassManager::GetCollectableItemsCount());
    });
}

void SeasonalPassHolder::OnEnable() {
    if (SeasonalPassManager::IsExpired()) DeActivate();
}

void SeasonalPassHolder::CheckCollectableItems() {
    if (!_manager) return;
    const int count = SeasonalPassManager::GetCollectableItemsCount();
    if (count >= 1) _manager->PrevCollectableItemCount = count;
    ShowState(count);
}

void SeasonalPassHolder::ShowState(int count) {
    const bool isWaiting = count >= 1;
    // One condition drives both ribbon and badge, so the countdown returns as soon as the count
    // falls to zero.
    ribbon->Show(isWaiting ? OPEN_TEXT : SeasonalPassManager::GetDuration(), isWaiting);
    badge->SetActive(isWaiting);
    txtBadgeCount->SetNumber(count);
}

void SeasonalPassHolder::OnClicked() {
    const auto ui = UIManager::Instance();
    if (!ui) return;
    UIManager::ClickFeedback();
    ui->Open(*panel);
}

}  // namespace Systems
