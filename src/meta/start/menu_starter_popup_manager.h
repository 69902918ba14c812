// Chooses the one popup that may greet the player after a win.
#pragma once

#include "core/common/singleton.h"
#include "meta/unlock/unlockers.h"

namespace Systems {

class MenuStarterPopupManager : public MonoSingleton<MenuStarterPopupManager> {
public:
    // In the order of their priority.
    Ref<Object> feedbackPopup;
    Ref<Object> specialOfferPopup;
    Ref<EventUnlocker> specialOfferUnlocker;
    Template changeNamePopup;  // Made anew each time, because it destroys itself.
    Ref<Object> dailyRewardPopup;
    Ref<Object> prizeBarTutorialPopup;
    Ref<EventUnlocker> prizeBarUnlocker;

    // Marks the choice as shown. The task menu is opened here and now, and gives no popup.
    bool GetCurrentPopup(Ref<Object>& popup) const;
    static void GetPopup(Object& popup);
    // Whether it chose something, and opens it.
    bool ShowCurrentPopup() const;

private:
    Ref<Object> TakeOnlinePopup() const;
    Ref<Object> TakeDailyReward() const;
    Ref<Object> TakeSeasonPanel() const;
    static bool OpenTaskMenu();
};

}  // namespace Systems
