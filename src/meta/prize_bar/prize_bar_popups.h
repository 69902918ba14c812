// The prize bar's two popups: the season's whole ladder, and the season's introduction.
#pragma once

#include "meta/prize_bar/prize_bar.h"

namespace Systems {

struct PrizeBarPopupCellData {
    bool isClaimed = false;
    bool isLocked = false;
    int progression = 0;  // The step's number, from 1.
    ProgressionRewarderItem step;
};

class PrizeBarPopupCell : public Component {
public:
    Sprite lockedProgressionFrame;
    Sprite claimedProgressionFrame;
    float flyingTextFontSize = 46;
    Ref<Image> progressionFrame;
    Ref<Text> progressionText;
    Ref<Image> costImage;
    Ref<Text> costText;
    Ref<PrizeView> prize;
    Ref<Object> cellTick;
    Ref<Object> lockObject;
    Ref<Object> highlight;
    Ref<Object> cellLinker;  // The line down to the step before.
    Ref<Button> button;

    void BindData(const PrizeBarPopupCellData& data);
};

class PrizeBarPopupBase : public Component {
public:
    Ref<Text> titleText;
    Ref<Text> timeText;
    Ref<Image> background;
    Ref<Image> costImage;
    Ref<PrizeView> rewardObj;
    Ref<Image> fillImage;
    Ref<Text> fillText;
    Ref<ScrollView> scrollRect;
    Template cell;

    void OnEnable() override;

private:
    void MakeBar() const;
    void MakeScroll();

    Ref<Object> _currentCell;
};

class PrizeBarSeasonChangePanel : public Component {
public:
    Ref<Text> headerText;
    Ref<Text> bodyText;
    Ref<Object> propTransform;  // Every image below it shows the season's object.
    Ref<Image> background;
    Ref<Object> timerGroup;
    Ref<Text> timerText;
    Ref<Object> lockedGroup;
    Ref<Text> levelText;
    Ref<EventUnlocker> prizeBarEventUnlocker;
    Ref<BasePanel> prizeBarPopup;

    void Close() const;  // Leads on to the ladder, if the bar is unlocked.

    void OnEnable() override;
};

void PrizeBarPopupLayout(Object& root);
void SeasonPanelLayout(Object& root);

}  // namespace Systems
