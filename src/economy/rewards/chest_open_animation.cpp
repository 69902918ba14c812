/*
 * Runs the opening of a chest from its appearance to the flight of its rewards. AnimateChest
 * clears what an earlier show left and brings in the closed chest; a tap then reaches Open through
 * OnDeselect, which swaps the chest, sends the rewards out and brings the claim button. A claim
 * hands the rewards over to a task of their own, so the panel can close while they fly. The list
 * _rewards holds what is out but not claimed.
 */
#include "economy/rewards/chest_open_animation.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "economy/flights/coin_animator.h"
#include "economy/flights/reward_flights.h"
#include "engine/async/wait.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr int kOpeningMs = 500;
constexpr int kClaimButtonMs = 500;
constexpr int kFirstRewardMs = 50;
constexpr int kRewardGapMs = 150;
constexpr int kLandingMs = 500;
constexpr float kFlyOutSeconds = 0.6f;
constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.3f;
constexpr float kClaimButtonScale = 1.5f;
constexpr float kClaimButtonSeconds = 0.5f;
constexpr float kVolume = 0.5f;

void FlyOut(Reward& reward, Vec3 from) {
    SoundManager::PlaySound("reward_appear", kVolume);
    // The reward starts at the chest's mouth and moves to the zero point of its holder, which the
    // row has already put in place.
    reward.reward->SetPosition(from);
    Tweens::LocalMove(reward.reward, Vec3(0), kFlyOutSeconds);
    Tweens::Scale(reward.reward, 1, kFlyOutSeconds).OnComplete([landed = Ref(reward)] {
        // The reward may have been destroyed before the tween ends.
        if (!landed) return;
        Tweens::PunchScale(landed->reward, kPunch, kPunchSeconds);
        landed->SpawnParticle();
        landed->DoFloatAnimation();
    });
}

// The picture flies to its counter, and its holder goes once it has arrived.
Task<> FlyAndRemove(RewardAnimator& animator, Ref<Object> picture, Ref<Object> holder) {
    co_await animator.Animate(picture);
    Destroy(holder);
}

// The picture bursts into coins, and its holder goes once the last has arrived.
Task<> SprayAndRemove(CoinAnimator& coins, Ref<Object> picture, int amount, Ref<Object> holder) {
    // The record must hold the coins by now: with 1500 in it and a reward of 500, the count runs
    // from 1000 to 1500.
    co_await coins.Animate(picture, Player().coin - amount, Player().coin, true);
    Destroy(holder);
}

void AnimateRewardAfterClaim(Reward& reward) {
    Object& picture = *reward.reward;
    Tweens::Kill(picture);  // It may not have finished coming out.
    // A killed tween leaves the picture at whatever size it had reached.
    picture.SetLocalScale(1);
    reward.textFrame->SetActive(false);
    reward.EndTween();
    // The flights are not awaited, so one reward is still on its way when the next sets off.
    switch (reward.rewardType) {
        case Reward::RewardType::Coin:
            SprayAndRemove(*CoinAnimator::Instance(), picture, reward.amount, reward.holder);
            return;
        case Reward::RewardType::Life:
            FlyAndRemove(*LifeAnimator::Instance(), picture, reward.holder);
            return;
        case Reward::RewardType::Booster:
            FlyAndRemove(*PlayButtonRewardAnimator::Instance(), picture, reward.holder);
            return;
    }
}

}  // namespace

void ChestOpenAnimation::AnimateChest(std::vector<RewardInfo> rewards, const Template& chestClose,
                                      const Template& chestOpen) {
    // The routines go first, or one still waiting could carry on the old show with the new chest.
    StopAllRoutines();
    // Emptying the list also matters for the layout, as its size decides the row of the next
    // reward.
    for (const Ref<Reward>& unclaimed : std::exchange(_rewards, {})) Destroy(unclaimed->holder);
    DestroyChildren(*chestHolder);
    claimButton->SetActive(false);
    objTapToOpen->SetActive(false);

    _rewardInfos = std::move(rewards);
    // Kept for Open, which runs later, on the tap.
    _chestOpen = chestOpen;
    chestPanel->SetActive(true);
    AnimateChestOpenning(Instantiate(chestClose, *chestHolder));
}

Routine ChestOpenAnimation::AnimateChestOpenning(Ref<Object> closedChest) {
    SoundManager::PlaySound("whoosh", kVolume);
    // From turns the tween round: the chest grows from nothing to its present size.
    Tweens::Scale(closedChest, 0, chestAppearTime).From().Easing(Ease::OutBack);
    co_await Seconds(chestAppearTime + chestAnimationTime);
    VibrationManager::TriggerTapticByType(TapticType::light);
    objTapToOpen->SetActive(true);
    // With this object selected, a tap elsewhere deselects it, and that is what opens the chest.
    Selection::Select(object);
}

void ChestOpenAnimation::OnDeselect() {
    // The hint doubles as the state: it is shown between the chest coming to rest and its opening,
    // and Open hides it first, so a second tap does not open the chest again.
    if (objTapToOpen->IsActiveSelf()) Open();
}

Routine ChestOpenAnimation::Open() {
    objTapToOpen->SetActive(false);
    DestroyChildren(*chestHolder);
    Instantiate(_chestOpen, *chestHolder);
    SoundManager::PlaySound("chest_open", kVolume);
    co_await Delay(kOpeningMs);
    // Not awaited, so the claim button comes half a second later, however many rewards there are.
    // With more than a few, some are still coming out by then.
    AnimateRewards();
    co_await Delay(kClaimButtonMs);
    GetClaimButton();
}

void ChestOpenAnimation::InitRewardObjects() {
    for (const RewardInfo& info : _rewardInfos) {
        const Template source = RewardSet::GetReward(info);
        // A reward without a template is left out and takes no place in a row.
        if (!source) continue;
        // With 3 to a row and two rows, rewards 0 to 2 go in the first and 3 to 5 in the second,
        // where later ones join them. A rowItemCount of zero puts them all in the first.
        const size_t row = rowItemCount == 0 ? 0 : _rewards.size() / rowItemCount;
        auto& reward = Instantiate<Reward>(source, *rewardRows[std::min(row, rewardRows.size() - 1)]);
        // Out of sight until FlyOut lets it grow.
        reward.reward->SetLocalScale(0);
        _rewards.push_back(reward);
    }
}

Routine ChestOpenAnimation::AnimateRewards() {
    InitRewardObjects();
    co_await Delay(kFirstRewardMs);
    // The loop goes over a copy, because a claim empties _rewards while it waits between two
    // rewards.
    for (const Ref<Reward> reward : std::deque(_rewards)) {
        FlyOut(*reward, spawnPos->Position());
        co_await Delay(kRewardGapMs);
    }
}

void ChestOpenAnimation::GetClaimButton() {
    claimButton->SetActive(true);
    claimButton->SetLocalScale(0);
    Tweens::Scale(claimButton, kClaimButtonScale, kClaimButtonSeconds).Easing(Ease::OutBack);
}

void ChestOpenAnimation::OnClaimClicked() {
    // Taking the rewards out of the list keeps the next AnimateChest from destroying them in
    // flight.
    InitAfterChestRewards(std::exchange(_rewards, {}));
    ResetChestContent();
    ClaimButtonClicked();
}

void ChestOpenAnimation::ResetChestContent() {
    claimButton->SetActive(false);
    DestroyChildren(*chestHolder);
    // The rewards are not under the panel, so they stay visible.
    chestPanel->SetActive(false);
}

// The list is taken by value, since the task outlives the click that started it. The new parent is
// the panel's own, which stays active when the panel is hidden.
Task<> ChestOpenAnimation::InitAfterChestRewards(std::deque<Ref<Reward>> rewards) {
    // Out of their rows, so that the others do not close ranks as each one goes.
    for (const Ref<Reward>& reward : rewards) reward->holder->SetParent(*chestPanel->Parent());
    for (const Ref<Reward>& reward : rewards) {
        // Checked at its turn, as a reward may have gone during the waits before it.
        if (reward) AnimateRewardAfterClaim(*reward);
        co_await Delay(kRewardGapMs);
    }
    co_await Delay(kLandingMs);
}

}  // namespace Systems
