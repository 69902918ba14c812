// The end of the first-play tutorial: a level's celebration, then the coins and the way on to level 2.
#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "level/ending/level_end_handler.h"

namespace Systems {

class NewTutorialCompletePanel : public Component {
public:
    Ref<Button> btnContinue;
    Ref<Text> txtGainCoin;
    bool doVibrateGainCoin = false;
    float gainCoinDuration = 1;

    void SetTotalCoin(int currentCoin, int totalCoin);
    void OnBtnContinueClicked();

private:
    void Start() override;

    Tween _counterTween;
};

class NewTutorialCompleteHandler : public LevelWinHandler {
public:
    Ref<NewTutorialCompletePanel> completePanel;

private:
    void Awake() override;
    int SceneAhead() const override;
    void ShowRewards() override { completePanel->object.SetActive(true); }
};

}  // namespace Systems
