/*
 * Shows the streak as a flame, a bar and a count, and animates whatever changed since it was last
 * shown. Each time the popup is enabled it redraws everything from the streak manager, whose flags
 * tell the animation if there is a rise or a loss to play, and which the animation then clears.
 * Opening the explanation hides the popup, and an answer enables it again, which runs the whole
 * redraw once more.
 */
#include "events/streak/streak_feature_panel.h"

#include "core/common/collections.h"
#include "core/panels/base_canvas.h"
#include "core/record/save_manager.h"
#include "engine/base/build.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "events/streak/streak_feature_manager.h"
#include "meta/animation/animations_ui.h"

namespace Systems {
namespace {

using Streak = StreakFeatureManager;

constexpr float kBadgeSwell = 1.15f;
constexpr float kBarSeconds = 1;
constexpr int kSparkleDelayMs = 400;
constexpr int kBadgeLiftOrder = 2;  // Over the popups, which lie at the base canvas's own order.

// The division is done in floats, so 2 of 3 gives about 0.67. The clamp lets callers pass a step
// below zero.
float FillOf(int streak) {
    return std::clamp(float(streak) / Streak::MAX_STREAK, 0.0f, 1.0f);
}

}  // namespace

void StreakFeatureInfoPanel::OnEnable() {
    LevelPanel::OnEnable();
    const int reached = std::min(Streak::GetCurrentStreak(), Streak::MAX_STREAK);
    // Flags count from 1: at streak 2 the second is shown and the others are hidden. At streak 0
    // none match.
    for (int step = 1; const Ref<Object>& flag : flags) flag->SetActive(step++ == reached);
}

void StreakFeaturePanel::OnEnable() {
    ShowStreak();
    txtLevel->SetText(Streak::GetCurrentHeader());
    ShowAreas();
    ShowExtraReward();
    if (Player().showStreakTutorial && Streak::IsPassRequireLevel()) {
        OnBtnInfoClicked();
        // Cleared before the popup comes back, since its next OnEnable would otherwise open the
        // explanation again.
        Player().showStreakTutorial = false;
        _isTutorialDisplaying = true;
    }
    AnimationsUI::PopupAnimation(object);
}

void StreakFeaturePanel::ShowStreak() {
    const int streak = Streak::GetCurrentStreak();
    imgStreakIndicator->sprite =
        spriteStreakIndicators[HasIndex(spriteStreakIndicators, streak) ? streak : 0];
    AnimateBar();
    txtStreak->SetText("{0}/{1}", streak, Streak::GetMaxStreak());
}

Task<> StreakFeaturePanel::AnimateBar() {
    const int streak = Streak::GetCurrentStreak();
    const bool hasChanged = Streak::IsNewStreak || Streak::IsLoseStreak;
    // After a rise the bar starts one step back and grows to its new share: from 1/3 to 2/3 when
    // the streak becomes 2.
    imgStreakFill->fillAmount = FillOf(hasChanged ? streak - 1 : streak);
    if (hasChanged) {
        LiftBadge();
        imgStreakIndicator->object.SetLocalScale(kBadgeSwell);
        Tweens::Scale(imgStreakIndicator->object, 1, kBarSeconds)
            .Easing(Ease::InOutElastic)
            .OnKill([panel = Ref(this)] {
                // The tween can end after the popup is destroyed, so the reference is checked
                // first.
                if (panel) panel->DropBadge();
            });
    }
    // A tween left from an earlier showing would go on writing the same fill amount.
    Tweens::Kill(*imgStreakFill);
    Tweens::Fill(imgStreakFill, Streak::IsLoseStreak ? 0 : FillOf(streak), kBarSeconds);

    co_await Delay(kSparkleDelayMs);
    // Read after the delay, because OnEnable sets the tutorial mark only after it has started this
    // animation.
    if (!_isTutorialDisplaying) {
        objStreakIndicatorParticle->SetActive(Streak::IsNewStreak && !Streak::IsLoseStreak);
    }
    // Both flags are spent here, after their last use, so the next showing without a change keeps
    // the badge still.
    Streak::IsNewStreak = Streak::IsLoseStreak = false;
}

void StreakFeaturePanel::LiftBadge() {
    // ShowStreak may run again while the badge is still lifted, so an existing canvas is kept.
    if (!_badgeLift) _badgeLift = imgStreakIndicator->object.Add<Canvas>(kBadgeLiftOrder);
}

void StreakFeaturePanel::DropBadge() {
    if (_badgeLift) Destroy(_badgeLift.Get());
    _badgeLift = nullptr;
}

void StreakFeaturePanel::OnDisable() {
    objStreakIndicatorParticle->SetActive(false);
    // The swell may be cut short by hiding, so the extra canvas is also removed here.
    DropBadge();
}

void StreakFeaturePanel::ShowAreas() {
    objStreakFeatureFillArea->SetActive(Streak::IsPassRequireLevel());
    objNonStreakFeatureArea->SetActive(!Streak::IsPassRequireLevel());
    // The first pass replaces the {0}, and later passes find nothing to replace and leave the text
    // as it is.
    txtNonStreakFeatureArea->SetText(ReplaceAll(txtNonStreakFeatureArea->GetText(), "{0}",
                                                std::to_string(Streak::GetRequireStreakFeatureLevel())));
}

void StreakFeaturePanel::ShowExtraReward() {
    RewardIndicatorOfLevelDifficulty& badge = *rewardIndicatorOfLevelDifficulty;
    if (!LevelData::HasExtraAmountOfCurrentLevelDifficulty()) return badge.DeActivate();
    badge.Activate();
    badge.SetExtraCoinCount(LevelData::GetCoinsFromCurrentDiff());
    badge.SetExtraRewardCount(LevelData::GetRewardMultiplierFromCurrentDiff());
}

void StreakFeaturePanel::OnBtnPlayClicked() {
    Streak::Play();
    Hide();
}

Task<> StreakFeaturePanel::OnBtnInfoClicked() {
    // At most one explanation is kept open: the earlier one is put away before its reference is
    // overwritten.
    if (_streakFeatureInfoPanel) _streakFeatureInfoPanel->DeActivate();
    _streakFeatureInfoPanel = Instantiate<StreakFeatureInfoPanel>(infoPanel, BaseCanvas::Instance()->object);
    const auto explained = Ask(*_streakFeatureInfoPanel);
    Hide();
    DropBadge();
    // Activating the popup runs OnEnable again, so the streak and the areas are read afresh.
    if (co_await explained != Reply::Closed) object.SetActive(true);
}

// A developer's keys for trying the animations. A player's stray key must not change the streak.
void StreakFeaturePanel::Update() {
    if (!areDeveloperAidsOn) return;
    if (Input::WasKeyPressed(Key::Up)) {
        Streak::GainStreak();
    } else if (Input::WasKeyPressed(Key::Down)) {
        Streak::LoseStreak();
    } else if (Input::WasKeyPressed(Key::R)) {
        Streak::RestartStreak();
    } else {
        return;
    }
    // The keys change only the stored streak and its flags, so the popup must be redrawn to show
    // the result.
    ShowStreak();
}

}  // namespace Systems
