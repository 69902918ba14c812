// The last panel of a won level: the time that was left and the rewards, which have been credited already.
#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "level/panels/level_panel.h"

namespace Systems {

class LevelCompletePanel : public LevelPanel {
public:
    Ref<Text> txtTotalTime;
    Ref<Text> txtGainCoin;
    Ref<Text> txtExtraGainCoin;  // The difficulty's bonus, which flies into the total.
    Ref<Object> extraGainCoinParticle;
    Ref<Object> viewsContentParent;  // Its parent is its frame.
    float gainCoinDuration = 0.7f;
    bool doVibrateGainCoin = true;

    void ContinueGame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddView(std::string_view type, int amount);
    void SetTotalTime();
    Routine SetGainTotalCoin();
    void SetTotalCoin(int currentCoin, int totalCoin);

    Tween _counterTween;
};

}  // namespace Systems
