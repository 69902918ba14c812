// A prize of the season's ladder: its picture and its amount.
#pragma once

#include "kit/kit.h"
#include "meta/chests/progression_rewarder.h"

namespace Systems {

// A step's prize is its first reward.
RewardInfo PrizeOf(const ProgressionRewarderItem& step);

class PrizeView : public Component {
public:
    Ref<Image> rewardImage;
    Ref<Text> rewardText;

    void Show(const RewardInfo& prize) const;
};

PrizeView& AddPrizeView(Kit::Parent parent, Place place);

}  // namespace Systems
