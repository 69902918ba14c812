// The offer of more time when the countdown has run out.
#pragma once

#include "core/record/player_data_type.h"
#include "engine/text/text.h"
#include "level/hud/countdown_bars.h"
#include "level/panels/extra_time_manager.h"
#include "level/panels/level_panel.h"

namespace Systems {

class ExtraTimePanel : public LevelPanel {
public:
    static constexpr bool IsAdsActive = false;

    Ref<Text> txtTime;
    Ref<Object> boosterReward;
    Ref<Image> imgBooster;
    Ref<Text> txtBoosterAmount;
    Ref<Text> txtCostCoin;
    Ref<Object> btnAd;
    Ref<Text> txtCostAd;
    Ref<BarTimer> barTimer;

    void OnBtnBuyClicked();
    Task<> OnBtnGiveUpClicked();
    // Whether the time was granted.
    bool ProcessExtraTime(bool isCoin);

private:
    void Registration() override;
    void UpdatePanel();
    void RewardBoosterSetup();
    void ShowAdsWatched() const;
    void OnDecrementRemainingAdCost();
    Task<> AskForCoins();

    ExtraTimeData _currentExtraTimeItemData;
    PlayerDataType _randomBooster = PlayerDataType::level;  // While none has been drawn.
    bool _isBoosterReward = false;
};

}  // namespace Systems
