// The one entry for rewarded adverts: a button names what the advert is for, and that is paid when the advert
// service reports the reward. A later request replaces an earlier one.
#pragma once

#include <map>
#include <string>

#include "core/record/reward_info.h"
#include "core/record/shop_item.h"
#include "engine/object/component.h"

namespace Systems {

enum class RewardType { RewardBannerCoin };

struct RewardInfoFromConfig {
    static inline std::map<RewardType, RewardInfo> rewardConfigData;
};

class RewardManager {
public:
    // The names are reported as the advert's placement.
    enum class RewardState {
        ExtraTimeAd,
        Continue,
        LuckyBar,
        Coin,
        Bomb,
        Hint,
        Magnet,
        TimeBooster,
        MetaBuildingSingle,
        MetaBuildingMultiple,
        Broom,
        ShopCoinReward,
        SeasonalTreasure,
        DailyChallengePlayAgainAd,
    };

    static inline RewardState rewardState = RewardState::ExtraTimeAd;
    static inline int ContinueGameCount = 0;  // In this level, for an advert or for coins.
    static inline Event<RewardState> RewardReceived;
    static inline Event<RewardState> RewardDismissed;

    // Requests.
    static void ExtraTimeAdButton() { Request(RewardState::ExtraTimeAd); }
    static void ContinueButtonWithAd(const ShopItem& item) { Request(RewardState::Continue, item.amount); }
    static void LuckyBarButton(int multiplier) { Request(RewardState::LuckyBar, multiplier); }
    static void CoinButton(int amount) { Request(RewardState::Coin, amount); }
    static void RewardBannerCoinButton();
    static void HintButton(int amount) { Request(RewardState::Hint, amount); }
    static void BombButton(int amount) { Request(RewardState::Bomb, amount); }
    static void MagnetButton(int amount) { Request(RewardState::Magnet, amount); }
    static void TimeBoosterButton(int amount) { Request(RewardState::TimeBooster, amount); }
    static void MetaBuildingButtonSingle(Object& building);
    static void MetaBuildingButtonMultiple(Object& building);
    static void BroomButton(std::string broom);
    static void ShopCoinRewardButton();
    static void SeasonalTreasureAdButton() { Request(RewardState::SeasonalTreasure); }
    static void DailyChallengePlayAgainAdButton() { Request(RewardState::DailyChallengePlayAgainAd); }

    // What became of the advert.
    static void ManageRewardFinish();
    static void ManageRewardDismiss() { RewardDismissed(rewardState); }
    static void ManageRewardFail();

    // The level goes on with that many seconds on its clock. The caller charges the coins.
    static void ContinueGame(float timeToAdd);
    static void SocialMediaReward(int value);

private:
    static void Request(RewardState state, int amount = 0);
    static void RewardExtraTimeWithAd();
    static void ContinueFailed();

    static inline int _rewardAmount = 0;
    static inline Ref<Object> _rewardMetaBuilding;
    static inline std::string _rewardBroom;
};

using RewardState = RewardManager::RewardState;

}  // namespace Systems
