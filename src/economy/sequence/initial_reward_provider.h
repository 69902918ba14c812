// A player of recorded menu rewards, one group at each call. The menu's start sequence shows the same rewards
// its own way, and no scene holds this one.
#pragma once

#include <map>
#include <vector>

#include "economy/sequence/reward_path_animations.h"

namespace Systems {

enum class RewardSequenceType { FloatingRewards, SeasonalObjects, EventChestRewards };

struct SingleRewardData {
    MenuRewardType type = MenuRewardType::None;
    int amount = 0;
};

struct GlobalRewardData {
    int gem = 0;
    int seasonalObject = 0;
};

class InitialRewardMemory {
public:
    static inline std::map<RewardSequenceType, std::vector<SingleRewardData>> rewardSequenceDict;
    static inline GlobalRewardData rewardData;

    // Replaces what was recorded before.
    static void SaveRewardsToQueue(GlobalRewardData globalRewardData);
    static void ClearRewardsFromMemory();
    static bool CheckReward(MenuRewardType type);
};

class RewardAnimationReferenceBank : public MonoSingleton<RewardAnimationReferenceBank> {
public:
    FloatingRewardReference star;
    FloatingRewardReference seasonalObject;
    Ref<Object> collectionSpawnTransform;
    Ref<Object> starChestSpawnTransform;

    Ref<Object> GetEventChestTransform(MenuRewardType type) const;
};

class InitialRewardProvider : public MonoSingleton<InitialRewardProvider> {
public:
    static inline int activeEventAnimationCount = 0;

    std::vector<RewardSequenceType> rewardSequences;  // The order of play.

    // Plays the next group that holds anything. False when there is none left.
    bool PlayCurrentRewardAnimation();

private:
    static int PlayEventChestAnimation(const std::vector<SingleRewardData>& rewards);

    size_t currentRewardIndex = 0;
};

}  // namespace Systems
