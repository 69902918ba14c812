// The popup before an ordinary level, which shows the win streak, and the panel that explains the streak.
#pragma once

#include "events/common/reward_indicator_of_level_difficulty.h"
#include "level/panels/level_panel.h"

namespace Systems {

class StreakFeatureInfoPanel : public LevelPanel {
public:
    std::vector<Ref<Object>> flags;  // One for each step; the player's own is shown.

    void OnEnable() override;
};

class StreakFeaturePanel : public Component {
public:
    static inline Event<Ref<StreakFeaturePanel>> Destroyed;

    Ref<Text> txtLevel;
    Ref<Text> txtStreak;
    Ref<Image> imgStreakFill;
    Ref<Image> imgStreakIndicator;
    Ref<Object> objStreakIndicatorParticle;
    std::vector<Sprite> spriteStreakIndicators;  // By streak, from 0.
    Ref<Object> objStreakFeatureFillArea;
    Ref<Object> objNonStreakFeatureArea;
    Ref<Text> txtNonStreakFeatureArea;  // Its {0} is the level at which the streak begins.
    Ref<RewardIndicatorOfLevelDifficulty> rewardIndicatorOfLevelDifficulty;
    Template infoPanel;

    void OnBtnPlayClicked();
    // It steps aside for the explanation, and comes back when that is closed by either button.
    Task<> OnBtnInfoClicked();
    void Hide() { object.SetActive(false); }

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { Destroyed(this); }

    void ShowStreak();
    Task<> AnimateBar();
    void ShowAreas();
    void ShowExtraReward();
    // While it swells, the badge is drawn over the rest of the popup and out of its scenery's mask.
    void LiftBadge();
    void DropBadge();

    Ref<StreakFeatureInfoPanel> _streakFeatureInfoPanel;
    bool _isTutorialDisplaying = false;
    Ref<Canvas> _badgeLift;
};

}  // namespace Systems
