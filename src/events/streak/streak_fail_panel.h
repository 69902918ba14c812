// The warning that quitting or restarting a level costs the win streak, with the boosters at stake.
#pragma once

#include "economy/rewards/booster_view.h"

namespace Systems {

class StreakFailPanel : public Component {
public:
    bool isQuitPanel = false;  // Otherwise it restarts the level.
    Ref<Object> contentParent;
    Ref<Image> imgStreakIndicator;
    std::vector<Sprite> spriteStreakIndicators;  // By streak, from 1.

    void OnBtnContinueClicked();
    void OnBtnQuitClicked();

private:
    void OnEnable() override;

    std::vector<Ref<BoosterView>> _boosterViews;
};

}  // namespace Systems
