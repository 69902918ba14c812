// The popup before a day's level: its name, what its difficulty pays extra, the boosters to take, and a
// Play button that shows a video sign when the day asks for an advert. The level scene offers it again
// when a challenge is given up or restarted, closing to the menu.
#pragma once

#include "core/panels/base_panel.h"
#include "events/common/reward_indicator_of_level_difficulty.h"
#include "platform/device/date_time.h"

namespace Systems {

class DailyChallengePanel;

class DailyChallengeSelectBooster : public BasePanel {
public:
    static inline DateTime Date;  // The day the panels work on.

    Ref<Button> btnPlay;
    Ref<Text> txtChallengeName;
    Ref<Object> objImageVideo;
    Ref<Button> btnClose;
    Ref<RewardIndicatorOfLevelDifficulty> rewardIndicatorOfLevelDifficulty;  // May be absent.

    virtual void OnBtnCloseClicked() { DeActivate(); }
    void OnBtnPlayClicked();

    void OnEnable() override;

protected:
    void Registration() override;

private:
    void OnPlayAgain();

    // Only the panel whose Play asked for the advert starts the level, once.
    static inline Ref<DailyChallengeSelectBooster> _advertAsker;
};

// In a challenge level that was given up: closing it goes back to the menu.
class DailyChallengeFailSelectBooster : public DailyChallengeSelectBooster {
public:
    void OnBtnCloseClicked() override;
};

// In a challenge level that is being restarted.
class DailyChallengeRestartSelectBooster : public DailyChallengeSelectBooster {
public:
    void OnBtnCloseClicked() override;
};

// The calendar's popup for a player without lives.
class DailyChallengeGetMoreLivesPopup : public Component {
public:
    Ref<DailyChallengePanel> dailyChallengePanel;

    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
    void OnBtnRefillClicked();
    void OnBtnExtraLifeClicked();
    void OnBtnCloseClicked();
};

}  // namespace Systems
