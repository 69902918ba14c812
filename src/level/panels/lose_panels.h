// The panels on the way out of a level: what leaving costs, the failed level, and lives for another try.
#pragma once

#include "engine/text/text.h"
#include "level/panels/level_panel.h"

namespace Systems {

class YouWillLosePanel : public LevelPanel {
public:
    struct BoosterContent {
        std::string type;
        int amount = 0;
    };

    static constexpr int MAX_COUNT_IN_CONTENT = 6;  // Before the last one that is shown.

    Ref<Object> contentParent;  // Three in the first row, the rest in the second.
    Ref<Object> contentParent2;

    // An entry that has no picture is left out.
    void SetReward(const std::vector<BoosterContent>& entries);
};

class FailPanel : public LevelPanel {
public:
    static void BackToHome();
    static void RestartGame();
    Task<> OnBtnTryAgainClicked();
};

class GetMoreLivesPanel : public LevelPanel {
public:
    Ref<Text> txtTotalLives;
    Ref<Text> txtExtraLivesCount;
    Ref<Text> txtTimeLeftToWinLife;
    Ref<Text> txtRefillCost;

    void OnBtnExtraLivesClicked();
    Task<> OnBtnRefillClicked();

    void OnEnable() override;
    void Update() override;

private:
    void RetryAfterPurchase();
};

}  // namespace Systems
