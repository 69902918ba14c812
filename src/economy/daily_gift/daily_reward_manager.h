// The login gift: one a day, by the local calendar, growing over seven days in a row.
#pragma once

#include <vector>

#include "core/common/singleton.h"
#include "core/panels/base_panel.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "platform/device/date_time.h"

namespace Systems {

struct MenuUi;

// One day's card.
struct DailyReward {
    Ref<Object> highlight;
    Ref<Object> tick;
    Ref<Object> giftBox;
};

struct DailyGift {
    int tier = 0;  // Which of the three boxes.
    int boosters = 0;
    int coins = 0;

    static DailyGift OfDay(int dayIndex);
};

class DailyRewardManager : public MonoSingleton<DailyRewardManager> {
public:
    static constexpr int kDays = 7;
    static constexpr int unlockedLevel = 4;
    static inline bool IsDailyRewardAutoActivated = false;  // In this run.

    Ref<BasePanel> popup;
    std::vector<DailyReward> cards;
    Ref<Text> countdownText;
    Ref<Text> mainButtonText;
    Ref<Animator> menuAnimator;
    Ref<Image> ribbon;
    Ref<Text> menuText;

    static bool CheckIsRewardReady();
    static bool CheckIsStreak();
    static bool CheckAutoShow() { return !IsDailyRewardAutoActivated && CheckIsRewardReady(); }

    // Brings the cards and both buttons up to date.
    void SetDailyRewardButton();
    void OnMainButtonClicked();
    void ClaimDailyReward();

    void Start() override { SetDailyRewardButton(); }
    void Update() override;

private:
    static int StreakCount();  // Claims in a row, which is the index of the next gift.

    DateTime _shownDay;
};

void AddDailyGift(const MenuUi& menu);

}  // namespace Systems
