/*
 * Records the menu's rewards in static memory and plays them group by group. SaveRewardsToQueue
 * comes first; then each call of PlayCurrentRewardAnimation walks on through rewardSequences to
 * the next group that holds something and starts its animation. It does not wait for the animation
 * to end, so the caller decides when to ask for the next group.
 */
#include "economy/sequence/initial_reward_provider.h"

#include <algorithm>

#include "meta/animation/reward_pop.h"

namespace Systems {

using enum MenuRewardType;
using enum RewardSequenceType;

void InitialRewardMemory::SaveRewardsToQueue(GlobalRewardData globalRewardData) {
    rewardData = globalRewardData;
    // The two stars are recorded with a fixed amount of 1, so their groups play even when the data
    // is all zero; only the seasonal group can turn out empty.
    rewardSequenceDict = {{FloatingRewards, {{FloatingStar, 1}}},
                          {SeasonalObjects, {{SeasonalObject, rewardData.seasonalObject}}},
                          {EventChestRewards, {{Gem, rewardData.gem}, {ChestStar, 1}}}};
}

void InitialRewardMemory::ClearRewardsFromMemory() {
    rewardSequenceDict.clear();
    rewardData = {};
}

bool InitialRewardMemory::CheckReward(MenuRewardType type) {
    // Answers for gems and seasonal objects only; the stars give false although they are recorded.
    return (type == Gem && rewardData.gem > 0) || (type == SeasonalObject && rewardData.seasonalObject > 0);
}

Ref<Object> RewardAnimationReferenceBank::GetEventChestTransform(MenuRewardType type) const {
    if (type == ChestStar) return starChestSpawnTransform;
    return type == Gem ? collectionSpawnTransform : nullptr;
}

bool InitialRewardProvider::PlayCurrentRewardAnimation() {
    while (currentRewardIndex < rewardSequences.size()) {
        // The index moves on before the group is looked at, so a skipped group is not met again at
        // the next call.
        const RewardSequenceType group = rewardSequences[currentRewardIndex++];
        // A group that was not recorded gets an empty list from the map, and an empty list counts
        // as nothing to play.
        const std::vector<SingleRewardData>& rewards = InitialRewardMemory::rewardSequenceDict[group];
        if (std::ranges::none_of(rewards, [](const SingleRewardData& reward) { return reward.amount > 0; }))
            continue;

        const auto bank = RewardAnimationReferenceBank::Instance();
        switch (group) {
            case FloatingRewards: RewardPathAnimations::Instance()->PlayStarAnimation(bank->star); break;
            case SeasonalObjects:
                RewardPathAnimations::Instance()->PlayDefaultPathAnimation(bank->seasonalObject);
                break;
            // Only this group sets the count; the other two leave it as it was.
            case EventChestRewards: activeEventAnimationCount = PlayEventChestAnimation(rewards); break;
        }
        return true;
    }
    return false;
}

int InitialRewardProvider::PlayEventChestAnimation(const std::vector<SingleRewardData>& rewards) {
    int played = 0;
    for (const auto& [type, amount] : rewards) {
        if (amount <= 0) continue;
        EventAnimations::Instance()->PlayEventAnimation(
            RewardAnimationReferenceBank::Instance()->GetEventChestTransform(type), amount);
        // Counts the animations started, not the rewards in them: 5 gems and the star give 2, no
        // gems and the star give 1.
        ++played;
    }
    return played;
}

}  // namespace Systems
