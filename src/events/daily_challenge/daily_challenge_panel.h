// The calendar of the daily challenge: the month's days, today's Play button, and a bar of the month's wins
// with three gift boxes along it. Its menu button says whether today's level waits.
#pragma once

#include "core/common/systems.h"
#include "economy/rewards/chest_open_animation.h"
#include "events/daily_challenge/daily_challenge_select_booster.h"
#include "kit/kit.h"

namespace Systems {

class EventRibbon;

// A cell of the month's grid.
class DayTile : public Component {
public:
    Event<DateTime> Selected;  // Not raised by an empty cell.

    Ref<Text> txtDay;
    TextStyle defaultTextColor = Kit::kOnPaper;
    TextStyle completedTextColor{Color::Hex(0x2A7D14)};
    Ref<Object> objOutline;
    Ref<Object> objOutlineTick;
    Ref<Object> objFillCircle;
    DateTime Date;  // The minimum date marks an empty cell.

    void SetNone();
    void SetDate(DateTime date);
    void SetNextDay() { SetLook(defaultTextColor, false, false); }
    void SetCompleteDay() { SetLook(completedTextColor, false, true); }
    void SetCurrentDay() { SetLook(Kit::kOutlined, true, false); }
    void SetNoneCompleteDay() { SetLook(TextStyle{Color::Hex(0xE8343A)}, false, false); }
    void OnClicked();

private:
    void SetLook(const TextStyle& style, bool isFilled, bool isTicked);
};

class DailyChallengeGiftBox : public Component {
public:
    Event<int, ChestLook> Selected;

    int Index = 0;
    ChestLook giftObject = ChestLook::BlueGift;
    Ref<Object> particle;
    Ref<Text> txtTarget;
    Ref<Object> btnHolder;  // The box itself.
    Ref<Object> claimedTick;

    void SetTarget(int wins) { txtTarget->SetText("{0}<br>WINS", wins); }
    void SetStatus(bool isClaimable) { btnHolder->SetActive(isClaimable); }
    void SetTextStatus(bool isShown) { txtTarget->object.SetActive(isShown); }
    void Activate();    // Earned: it may be opened.
    void DeActivate();  // Not yet.
    void PlayParticle() { particle->SetActive(true); }
    void OnClicked();
};

struct GiftObjContent {
    int targetIndex = 0;  // Wins. The last box's is the month's days.
    float minSliderValue = 0;
    float maxSliderValue = 1;
    Ref<DailyChallengeGiftBox> giftBox;
};

class DailyChallengePanel : public PlainPopup {
public:
    static constexpr Color TEXT_DISABLE_COLOR{0.2830189f, 0.2830189f, 0.2830189f, 1};
    static inline Event<> OnPanelEnabled;

    std::map<LevelDifficulty, Ref<DailyChallengeSelectBooster>> selectBoosters;
    std::map<LevelDifficulty, Ref<Object>> getMoreLivesPanels;
    Ref<Kit::PushButton> btnPlay;
    Ref<Text> txtBtnPlay;  // Today's name.
    Ref<Image> sliderFill;
    Ref<Object> sliderHandle;
    Ref<Text> txtSliderHandle;
    Ref<Object> particleGlow;
    std::vector<GiftObjContent> giftContents;
    std::vector<Ref<DayTile>> dayTiles;  // Row by row, weeks from Monday.
    DateTime currentDate;

    void OpenSelectBooster();
    void OnDaySelected(DateTime date);
    void OnBtnPlayClicked();
    void OnGiftBoxSelected(int index, ChestLook chest);

    void Awake() override;
    void OnEnable() override;

    // The value of the bar at so many wins.
    float GetTargetSliderValue(int wins) const;

private:
    void SetPanel(DateTime date);
    void SetDayStatus();
    void SetPlayButton();
    void UpdateProgress();
    void SetProgress(int wins);
    void AnimateProgress(int wins);
    void PlaceSlider(float value);
    void UpdateGiftBoxStatus();
    void ShowBooster(LevelDifficulty difficulty);
    Task<> ReturnAfterClaim();
};

class DailyChallengeHolder : public Component {
public:
    Ref<EventRibbon> ribbon;
    Ref<Object> slot;  // Hidden with no levels to offer.

    void OnEnable() override;
};

}  // namespace Systems
