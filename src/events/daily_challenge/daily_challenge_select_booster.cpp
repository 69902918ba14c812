/*
 * Runs the choices made before a challenge level starts. Play works on the shared static Date: it
 * starts that day at once, or first records the pressed panel in _advertAsker and asks the manager
 * for an advert. The manager's PlayAgain event then resumes the start. Code that opens a booster
 * panel has to set Date first, since OnEnable reads it to fill the panel.
 */
#include "events/daily_challenge/daily_challenge_select_booster.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "economy/currencies/exchanger.h"
#include "economy/lives/life_manager.h"
#include "economy/shop/extra_credit_config.h"
#include "engine/base/log.h"
#include "events/daily_challenge/daily_challenge_manager.h"
#include "events/daily_challenge/daily_challenge_panel.h"

namespace Systems {
namespace {

using Manager = DailyChallengeManager;

// A day without level info pays the plain multiplier of 1.
int RewardMultiplierOf(int day) {
    if (!Manager::GetDayLevelInfo(day)) return 1;
    return LevelDifficultyBank::GetRewardMultiplierFromDiff(Manager::GetDayLevelDifficulty(day));
}

void StartDay(DateTime date) {
    Manager::PlayedDayIndex(date.DayOfYear());
    Manager::PlayLevel(date);
}

// Back to the menu, where an interstitial advert may come first.
void LeaveToMenu() {
    if (!UIManager::Instance()) return Log::Error("UIManager not be initialized. Please check it!");
    UIManager::ClickFeedback();
    UIManager::LoadSelectedScene(kMenuScene.index);
    UIManager::ShowInterstitial(1);
}

}  // namespace

void DailyChallengeSelectBooster::Registration() {
    BasePanel::Registration();
    btnPlay->Wire(*this, &DailyChallengeSelectBooster::OnBtnPlayClicked);
    btnClose->Wire(*this, &DailyChallengeSelectBooster::OnBtnCloseClicked);
    Manager::PlayAgain.Subscribe(*this, &DailyChallengeSelectBooster::OnPlayAgain);
}

void DailyChallengeSelectBooster::OnEnable() {
    BasePanel::OnEnable();
    const int day = Date.DayOfYear();
    objImageVideo->SetActive(Manager::NeedsAdvert(day));
    // The name goes by the day of the month, the other lookups by the day of the year: 3 February
    // is 3 here and 34 for the advert and the coins.
    txtChallengeName->SetText(Manager::GetChallengeName(Date.Day()));
    if (!rewardIndicatorOfLevelDifficulty) return;
    rewardIndicatorOfLevelDifficulty->SetExtraCoinCount(
        Manager::GetAmountOfCoinsFromCurrentLevelDifficulty(day));
    rewardIndicatorOfLevelDifficulty->SetExtraRewardCount(RewardMultiplierOf(day));
}

void DailyChallengeSelectBooster::OnBtnPlayClicked() {
    if (!Manager::NeedsAdvert(Date.DayOfYear())) return StartDay(Date);
    _advertAsker = this;
    Manager::GetRewardAd();
}

void DailyChallengeSelectBooster::OnPlayAgain() {
    // PlayAgain reaches each subscribed panel, so those that did not ask drop out here. Clearing
    // the asker before the start makes a repeated event do nothing.
    if (_advertAsker.Get() != this) return;
    _advertAsker = nullptr;
    if (Player().life <= 0) LifeManager::IncrementLife(1, false);
    StartDay(Date);
    if (const auto ui = UIManager::Instance()) ui->ExitPopUpView();
}

void DailyChallengeFailSelectBooster::OnBtnCloseClicked() {
    LeaveToMenu();
}

void DailyChallengeRestartSelectBooster::OnBtnCloseClicked() {
    LeaveToMenu();
    DeActivate();
}

void DailyChallengeGetMoreLivesPopup::OnBtnRefillClicked() {
    UIManager::ClickFeedback();
    DeActivate();
    MonoExchanger::RefillLife(ExtraCreditConfigDataManager::Item(ExtraCreditConfigKeys::LifeRefill));
    // Lives are read again after the refill. If there are still none, the calendar closes too;
    // otherwise Date is set to today before the booster panel opens.
    if (Player().life <= 0) return dailyChallengePanel->DeActivate();
    DailyChallengeSelectBooster::Date = Manager::GetCurrentDate();
    dailyChallengePanel->OpenSelectBooster();
}

void DailyChallengeGetMoreLivesPopup::OnBtnExtraLifeClicked() {
    UIManager::ClickFeedback();
    if (Player().extraLife <= 0) return;
    LifeManager::SpendExtraLife();
    DeActivate();
}

void DailyChallengeGetMoreLivesPopup::OnBtnCloseClicked() {
    UIManager::ClickFeedback();
    DeActivate();
}

}  // namespace Systems
