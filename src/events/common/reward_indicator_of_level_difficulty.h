// The badge on a pre-level popup that tells what a hard level pays extra.
#pragma once

#include "core/common/systems.h"
#include "kit/kit.h"
#include "level/records/level_info.h"

namespace Systems {

class RewardIndicatorOfLevelDifficulty : public Component {
public:
    static constexpr char DEFAULT_EXTRA_COIN_TEXT[] = "+{0}";
    static constexpr char DEFAULT_EXTRA_REWARD_TEXT[] = "x{0}";

    Ref<Text> txtExtraCoinCount;
    Ref<Text> txtExtraRewardCount;

    void SetExtraCoinCount(int count) { txtExtraCoinCount->SetText(DEFAULT_EXTRA_COIN_TEXT, count); }
    void SetExtraRewardCount(int count) { txtExtraRewardCount->SetText(DEFAULT_EXTRA_REWARD_TEXT, count); }
    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
};

// It hangs from the lower edge of the popup's window.
RewardIndicatorOfLevelDifficulty& AddRewardIndicator(const Kit::PopupParts& popup,
                                                     LevelDifficulty difficulty);

}  // namespace Systems
