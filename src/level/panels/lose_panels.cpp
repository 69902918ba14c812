/*
 * Carries out what the player chooses on the way out of a level: going home, trying again, or
 * getting a life first. Trying again without a life puts GetMoreLivesPanel in front, which in turn
 * may put the coin panel in front of itself. Each step waits for the reply of the next, and On
 * travels back down the chain until FailPanel restarts the level.
 */
#include "level/panels/lose_panels.h"

#include "core/common/game_state.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "economy/currencies/exchanger.h"
#include "economy/lives/life_manager.h"
#include "economy/rewards/booster_view.h"
#include "economy/shop/extra_credit_config.h"
#include "level/hud/game_ui_manager.h"
#include "level/panels/leave_chains.h"
#include "level/panels/panel_layouts.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr int kFirstRowViews = 3;
constexpr int kEndOfLevelInterstitial = 1;

bool TryRefill() {
    return MonoExchanger::RefillLifeInGame(
        ExtraCreditConfigDataManager::Item(ExtraCreditConfigKeys::LifeRefill));
}

}  // namespace

// One or two entries are drawn at 310, three at 220, and four or more at 170 with the second row
// shown. The old views are destroyed first, so a second call replaces the rewards.
void YouWillLosePanel::SetReward(const std::vector<BoosterContent>& entries) {
    DestroyChildren(*contentParent);
    DestroyChildren(*contentParent2);
    const bool isCrowded = std::ssize(entries) > kFirstRowViews;
    contentParent2->SetActive(isCrowded);
    const float size = isCrowded ? 170 : entries.size() == kFirstRowViews ? 220 : 310;
    int count = 0;
    for (const auto& [type, amount] : entries) {
        // The test comes before the count goes up, so counts 0 to 6 pass. Of eight entries with
        // pictures, three go to the first row, four to the second, and the eighth is dropped.
        if (!RewardIcon(type) || count > MAX_COUNT_IN_CONTENT) continue;
        AddBoosterView(count++ < kFirstRowViews ? *contentParent : *contentParent2, Place::Sized(size, size),
                       type, amount);
    }
}

void FailPanel::BackToHome() {
    GameUIManager::LeaveGameButton();
    AnalyticsManager::Level_Finish(GameResult::leave, GameType::Default, 0);
    UIManager::LoadSelectedScene(kMenuScene.index);
    UIManager::ShowInterstitial(kEndOfLevelInterstitial);
}

void FailPanel::RestartGame() {
    AnalyticsManager::Level_Finish(GameResult::restart, GameType::Default, 0);
    GameUIManager::LeaveGameButton();
    UIManager::LoadSelectedScene(kGameScene.index);
}

Task<> FailPanel::OnBtnTryAgainClicked() {
    if (IsEnoughLifeOfUser()) co_return RestartGame();
    // On means that a life was gained. On Back, WaitBehind has already brought this panel up again
    // and nothing more is needed.
    if (co_await WaitBehind(OpenGetMoreLivesPanel()) == Reply::On) RestartGame();
}

void GetMoreLivesPanel::OnEnable() {
    txtExtraLivesCount->SetNumber(Player().extraLife);
    txtRefillCost->SetNumber(ExtraCreditConfigDataManager::Item(ExtraCreditConfigKeys::LifeRefill).cost);
    Update();
    LevelPanel::OnEnable();
}

void GetMoreLivesPanel::Update() {
    txtTotalLives->SetNumber(Player().life);
    // With full lives there is no time to count, and the text keeps what it had.
    if (!LifeManager::CheckLivesFull()) txtTimeLeftToWinLife->SetText(LifeManager::ShowLifeTimeInMinutes());
}

void GetMoreLivesPanel::OnBtnExtraLivesClicked() {
    if (Player().extraLife <= 0) return;
    LifeManager::SpendExtraLife();
    Accept();
}

Task<> GetMoreLivesPanel::OnBtnRefillClicked() {
    if (TryRefill()) co_return Accept();
    if (co_await WaitBehind(OpenNotEnoughCoinPanel()) == Reply::On) RetryAfterPurchase();
}

// What was bought may have been lives, enough coins for the refill, or neither.
void GetMoreLivesPanel::RetryAfterPurchase() {
    if (TryRefill() || IsEnoughLifeOfUser()) return Accept();
    // WaitBehind reactivates only on Back, and this runs after On, so the panel must be brought
    // back here or the player would be left with none.
    Activate();
}

}  // namespace Systems
