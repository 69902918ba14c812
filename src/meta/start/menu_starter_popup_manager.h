// Chooses the one popup that may greet the player after a win.
#pragma once

#include "core/common/singleton.h"
#include "core/panels/base_panel.h"
#include "meta/unlock/unlockers.h"

namespace Systems {

class MenuStarterPopupManager : public MonoSingleton<MenuStarterPopupManager> {
public:
    // In the order of their priority.
    Ref<BasePanel> feedbackPopup;
    Ref<BasePanel> specialOfferPopup;
    Ref<EventUnlocker> specialOfferUnlocker;
    Template changeNamePopup;  // Made anew each time, because it destroys itself.
    Ref<BasePanel> dailyRewardPopup;
    Ref<BasePanel> prizeBarTutorialPopup;
    Ref<EventUnlocker> prizeBarUnlocker;

    // Marks the choice as shown. The task menu is opened here and now, and gives no popup.
    bool GetCurrentPopup(Ref<BasePanel>& popup) const;
    // Whether it chose something, and opens it.
    bool ShowCurrentPopup() const;

private:
    Ref<BasePanel> TakeOnlinePopup() const;
    Ref<BasePanel> TakeDailyReward() const;
    Ref<BasePanel> TakeSeasonPanel() const;
    static bool OpenTaskMenu();
};

}  // namespace Systems
