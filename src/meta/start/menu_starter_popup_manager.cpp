/*
 * Picks one popup by trying the sources in order of priority. Each Take function returns a panel
 * or null and, for most choices, updates the record as it chooses, so a choice has to be shown and
 * a later source may be tried only when the earlier ones gave nothing.
 */
#include "meta/start/menu_starter_popup_manager.h"

#include "core/connection/connection_state_manager.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "economy/daily_gift/daily_reward_manager.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/tasks/meta_menu_manager.h"
#include "meta/prize_bar/prize_bar.h"

namespace Systems {

bool MenuStarterPopupManager::GetCurrentPopup(Ref<BasePanel>& popup) const {
    popup = TakeOnlinePopup();
    if (!popup) popup = TakeDailyReward();
    if (!popup) popup = TakeSeasonPanel();
    // True with a null popup means that the task menu has opened itself.
    return popup || OpenTaskMenu();
}

bool MenuStarterPopupManager::ShowCurrentPopup() const {
    Ref<BasePanel> popup;
    if (!GetCurrentPopup(popup)) return false;
    // The rename panel may have closed itself already.
    if (popup && !popup->object.IsDoomed()) UIManager::Instance()->Open(*popup);
    return true;
}

Ref<BasePanel> MenuStarterPopupManager::TakeOnlinePopup() const {
    constexpr int kRenameLevel = 9;
    if (!ConnectionStateManager::IsOnline()) return nullptr;
    PlayerDataState& player = Player();
    // The exchange clears the flag and yields its old value. It stands last, so the flag is not
    // used up while another condition fails; the offer below likewise keeps its flag until it is
    // unlocked.
    if (!player.isFeedbackGiven && std::exchange(player.showFeedbackPopup, false)) return feedbackPopup;
    if (specialOfferUnlocker->isUnlocked && std::exchange(player.showSpecialOfferPopup, false)) {
        return specialOfferPopup;
    }
    if (player.level >= kRenameLevel && player.showUpdateUsernameTutorial) {
        return UIManager::Instance()->InstantiatePopup<BasePanel>(changeNamePopup);
    }
    return nullptr;
}

Ref<BasePanel> MenuStarterPopupManager::TakeDailyReward() const {
    if (!DailyRewardManager::CheckAutoShow() || Player().level < DailyRewardManager::unlockedLevel)
        return nullptr;
    DailyRewardManager::Instance()->SetDailyRewardButton();
    DailyRewardManager::IsDailyRewardAutoActivated = true;
    return dailyRewardPopup;
}

Ref<BasePanel> MenuStarterPopupManager::TakeSeasonPanel() const {
    if (!prizeBarUnlocker->isUnlocked || !PrizeBar::AcceptsObjects() || !PrizeBar::CheckActive())
        return nullptr;
    // The first call finds false, sets true and gives the panel; later calls give null. The checks
    // above come first, so an inactive bar does not use up the showing.
    return std::exchange(Player().isPrizeBarSeasonShowed, true) ? nullptr : prizeBarTutorialPopup;
}

bool MenuStarterPopupManager::OpenTaskMenu() {
    if (MetaDataManager::GetCurrentMapIndex() != 0 || Player().showMetaTasksTutorial) return false;
    if (!MetaDataManager::CheckMetaItemPurchasable()) return false;
    MetaMenuManager::Instance()->EnterMenu();
    return true;
}

}  // namespace Systems
