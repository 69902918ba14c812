/*
 * Holds counters and bars at their value from before a win, although the record already contains
 * the reward. Start works out that old value by taking the pending amount off the saved one;
 * UpdateText or UpdateFill is called when the reward has flown in. A counter then jumps to the new
 * value, while a bar moves there over several frames and reports through OnFillDone.
 */
#include "meta/start/animation_updaters.h"

#include "core/record/player_data_state.h"
#include "engine/async/time.h"
#include "engine/base/log.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/seasonal_pass/seasonal_pass_holder.h"
#include "meta/chests/chests.h"
#include "meta/prize_bar/prize_bar.h"

namespace Systems {

using AnimationUpdaterUtils::GetValueByAnimationType;

float AnimationFillData::FillAt(float value) const {
    // Also avoids a division by zero, for example with default data, where both thresholds are 0.
    // Otherwise thresholds 10 and 20 with a value of 15 give a share of 0.5, halfway from minFill
    // to maxFill.
    if (curThreshold <= prevThreshold) return maxFill;
    const float share = (value - prevThreshold) / (float(curThreshold) - prevThreshold);
    return Lerp(minFill, maxFill, std::clamp(share, 0.0f, 1.0f));
}

int AnimationUpdaterUtils::GetValueByAnimationType(AnimationType type) {
    switch (type) {
        case AnimationType::Star: return Player().star;
        case AnimationType::Coin: return Player().coin;
        case AnimationType::LevelChest: return Player().level - 1;
        case AnimationType::StarChest: return Player().cumulativeStar;
        case AnimationType::Gem: return Player().gem;
        case AnimationType::SeasonalObject: return Player().collectedSeasonalObject;
        default: return 0;
    }
}

AnimationFillData AnimationUpdaterUtils::GetFillDataByAnimationType(AnimationType type) {
    switch (type) {
        case AnimationType::LevelChest: return LevelChest::Instance()->GetFillData();
        case AnimationType::StarChest: return StarChest::Instance()->GetFillData();
        case AnimationType::SeasonalObject: return PrizeBar::Instance()->GetFillData();
        default: return {};
    }
}

void AnimationTextUpdater::Start() {
    newValue = GetValueByAnimationType(animationType);
    earnValue = MenuStarterAnimationData::Pending(animationType);
    // With 120 saved and 20 of them pending, 100 is shown until UpdateText.
    oldValue = newValue - earnValue;
    tmp->SetNumber(oldValue);
}

void SeasonalPassAnimationTextUpdater::UpdateText() {
    if (const auto holder = object.GetInParents<SeasonalPassHolder>()) holder->CheckCollectableItems();
}

void SpeedRushAnimationTextUpdater::UpdateText() {
    BalloonRaceManager::UserMove();
}

void AnimationFillUpdater::Start() {
    // A new season may have wiped the count that the pending amount was part of.
    const int before =
        GetValueByAnimationType(animationType) - MenuStarterAnimationData::Pending(animationType);
    // With 2 saved and 5 pending the result would be -3; the bar starts at 0 instead.
    SetupFillUpdater(std::max(0, before));
}

void AnimationFillUpdater::StartCustomFill(int startValue) {
    // Set before the setup, which may call Finish and clear it again.
    _doUpdate = true;
    SetupFillUpdater(startValue);
}

void AnimationFillUpdater::SetupFillUpdater(int startValue) {
    _fillData = AnimationUpdaterUtils::GetFillDataByAnimationType(animationType);
    _oldValue = startValue;
    _newValue = GetValueByAnimationType(animationType);
    _earnValue = _newValue - _oldValue;
    // Types without fill data have a threshold of 0, so a start value of 0 or more finishes at
    // once.
    _isUpdateable = MenuStarterAnimationData::isAnimationDataActive && _earnValue > 0 &&
                    startValue < _fillData.curThreshold;
    if (!_isUpdateable) return Finish();
    Show(_oldValue);
}

void AnimationFillUpdater::UpdateFill() {
    _doUpdate = true;
    // Start has already reported a bar with nothing to move, so listeners can hear OnFillDone more
    // than once.
    if (!_isUpdateable) Finish();
}

void AnimationFillUpdater::Update() {
    if (!_isUpdateable || !_doUpdate) return;
    if (_oldValue >= _newValue) {
        Log::Info("Fill animation done");
        Finish();
    } else if (_oldValue >= _fillData.curThreshold) {
        Log::Info("Fill bar is full");
        Finish();
    } else {
        // Earning 10 at speed 3 adds 3 in a frame of 0.1 seconds, so any amount takes about a
        // third of a second. The end is noticed one frame later, after the last value has been
        // drawn.
        _oldValue = std::min(_newValue, _oldValue + Time::DeltaTime() * fillSpeed * _earnValue);
        Show(_oldValue);
    }
}

void AnimationFillUpdater::Show(float value) {
    fill->fillAmount = _fillData.FillAt(value);
    // The fraction is cut off, so 7.9 of 20 reads 7/20, and the count stops at the threshold.
    ratio->SetText("{0}/{1}", std::min<int>(value, _fillData.curThreshold), _fillData.curThreshold);
}

void AnimationFillUpdater::Finish() {
    // Both flags are cleared before the event, so a listener may call StartCustomFill without
    // having its new run stopped here.
    _isUpdateable = false;
    _doUpdate = false;
    OnFillDone();
}

}  // namespace Systems
