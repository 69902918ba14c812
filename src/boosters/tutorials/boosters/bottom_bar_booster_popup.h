// Announces an unlocked bar booster, and ends by using it. No scene has one at present.
#pragma once

#include "core/common/systems.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace Systems {

class BottomBarBoosterPopup : public Component {
public:
    Ref<Text> tutorialBoosterText, tutorialInfoText;
    Ref<Text> bombCounter, hintCounter, magnetCounter, timeBoosterCounter;
    Ref<Object> bombHolder, hintHolder, magnetHolder, timeBoosterHolder;
    Ref<Button> bombButton, hintButton, magnetButton, timeBoosterButton;
    Ref<Object> rewardedBooster;  // The offer of one for an advert.

    void UnlockTutorialBooster(const std::string& boosterName);

private:
    void Awake() override;
    void Start() override;
};

}  // namespace Systems
