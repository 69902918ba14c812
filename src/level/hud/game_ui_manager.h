// The bookkeeping of leaving a level early, and the break that follows an advert in the middle of one.
#pragma once

#include "core/common/singleton.h"

namespace Systems {

class GameUIManager : public MonoSingleton<GameUIManager> {
public:
    static constexpr char kQuickAdBreakKey[] = "quickadbreakpanel";

    static void LeaveGameButton();
    Task<> QuickAdBreakPopup();

private:
    void Start() override;
    static void SendQuitLevelEvent();
};

// Knows whether the break that it stands on has been dismissed.
class QuickBreakChecker : public Component {
public:
    bool quickBreakActive = false;

    void OnEnable() override { quickBreakActive = true; }
    void QuickBreakPopDeactive() { quickBreakActive = false; }
};

}  // namespace Systems
