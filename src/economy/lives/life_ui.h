// The menu's life counter, and the popup that offers more lives.
#pragma once

#include "core/common/singleton.h"
#include "core/panels/base_panel.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace Systems {

class LifeUIManager : public MonoSingleton<LifeUIManager> {
public:
    Ref<Text> countText;
    Ref<Text> timeLeftText;
    Ref<Object> extraCountFrame;
    Ref<Text> extraCountText;
    Ref<Object> addLifeButton;
    // Opened by AddLifeButton and closed by UpdateLifeCountOnUI once the lives are full.
    Ref<BasePanel> getMoreLivesPopup;

    void UpdateLifeCountOnUI();
    void AddLifeButton();

    void Awake() override;
    // The event tells of changes alone, so the first picture has to be drawn here.
    void Start() override { UpdateLifeCountOnUI(); }
    void Update() override;

private:
    // Written by UpdateLifeCountOnUI and read by Update, which leaves the word "FULL" alone while
    // it is set.
    bool _isLivesFull = false;
};

class GetMoreLivesPopupUI : public MonoSingleton<GetMoreLivesPopupUI> {
public:
    Ref<Text> livesText;
    Ref<Text> refillCostText;
    Ref<Text> extraLivesText;
    // Keeps its last text while the lives are full.
    Ref<Text> timeLeftText;
    Ref<Button> spendExtraLifeButton;

    void OnRefillButtonClicked();
    void OnSpendExtraLifeButtonClicked();
    void Close();

    void OnEnable() override;
    void Update() override;
};

}  // namespace Systems
