/*
 * Shows the record's lives in the menu and in the popup that offers more. The counter redraws when
 * LifeManager raises OnLifeCountUpdated and in between refreshes just the countdown, while the
 * popup reads the record again in each frame. The popup's buttons change nothing themselves but go
 * through MonoExchanger and LifeManager, whose event brings the counter up to date.
 */
#include "economy/lives/life_ui.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_loading_manager.h"
#include "economy/currencies/exchanger.h"
#include "economy/lives/life_manager.h"
#include "economy/shop/extra_credit_config.h"
#include "engine/base/log.h"

namespace Systems {
namespace {

ShopItem LifeRefill() {
    return ExtraCreditConfigDataManager::Item(ExtraCreditConfigKeys::LifeRefill);
}

}  // namespace

void LifeUIManager::Awake() {
    LifeManager::OnLifeCountUpdated.Subscribe(*this, &LifeUIManager::UpdateLifeCountOnUI);
}

void LifeUIManager::UpdateLifeCountOnUI() {
    _isLivesFull = LifeManager::CheckLivesFull();
    addLifeButton->SetActive(!_isLivesFull);
    timeLeftText->SetText(_isLivesFull ? "FULL" : LifeManager::ShowLifeTimeInMinutes());
    if (_isLivesFull) {
        // Whatever filled the lives, the offer has no more use.
        if (getMoreLivesPopup->object.IsActiveSelf()) getMoreLivesPopup->DeActivate();
        Player().lifeUpdateTime = Clock::UtcNow().ToString();
    }
    countText->SetNumber(Player().life);
    extraCountFrame->SetActive(Player().extraLife > 0);
    extraCountText->SetNumber(Player().extraLife);
}

void LifeUIManager::Update() {
    // The flag is as old as the last OnLifeCountUpdated, so a change that fills the lives has to
    // raise that event or the countdown stays on screen.
    if (!_isLivesFull) timeLeftText->SetText(LifeManager::ShowLifeTimeInMinutes());
}

void LifeUIManager::AddLifeButton() {
    if (LifeManager::CheckLivesFull()) {
        Log::Warning("Life is already full");
    } else {
        UIManager::Instance()->Open(*getMoreLivesPopup);
    }
}

void GetMoreLivesPopupUI::OnEnable() {
    refillCostText->SetNumber(LifeRefill().cost);
    // Filled at once, so that the popup does not show old numbers when it opens.
    Update();
}

void GetMoreLivesPopupUI::Update() {
    livesText->SetNumber(Player().life);
    extraLivesText->SetNumber(Player().extraLife);
    spendExtraLifeButton->SetInteractable(Player().extraLife > 0);
    if (!LifeManager::CheckLivesFull()) timeLeftText->SetText(LifeManager::ShowLifeTimeInMinutes());
}

// It closes either way: the lives are full, or the shop page has opened behind it.
void GetMoreLivesPopupUI::OnRefillButtonClicked() {
    MonoExchanger::RefillLife(LifeRefill());
    Close();
}

void GetMoreLivesPopupUI::OnSpendExtraLifeButtonClicked() {
    if (Player().extraLife <= 0) return;
    LifeManager::SpendExtraLife();
    // In the game scene the life is spent to play on, so the game scene is loaded anew; elsewhere
    // the popup stays as it is.
    if (kGameScene.IsCurrent()) SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);
}

void GetMoreLivesPopupUI::Close() {
    // The counter may have closed the popup already, when a refill filled the lives, so a second
    // call must do nothing.
    if (object.IsActiveSelf()) object.Get<BasePanel>()->DeActivate();
}

}  // namespace Systems
