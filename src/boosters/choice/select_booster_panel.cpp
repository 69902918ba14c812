/*
 * Runs the choice of boosters before a level. An item draws itself from its own toggle and the
 * stock in DataManager, and a click either flips the toggle or, with no stock, raises the static
 * OnBuyPanelRequested. The panel answers that event by hiding itself behind the buy offer. A click
 * on play copies the three toggles into static flags.
 */
#include "boosters/choice/select_booster_panel.h"

#include "boosters/buy/booster_buy_panel.h"
#include "boosters/catalogue/booster_data.h"
#include "boosters/tutorials/menu/menu_tutorial_controller.h"
#include "core/common/game_constants.h"
#include "core/panels/ui_manager.h"
#include "core/record/data_manager.h"
#include "core/scenes/scene_ids.h"
#include "engine/tween/tweens.h"

namespace Systems {

void SelectBoosterItem::Start() {
    Register();
    Setup();
    TryGetTutorial();
}

void SelectBoosterItem::Register() {
    primaryButton->onClick.Subscribe(*this, &SelectBoosterItem::OnMainButtonClicked);
    // The event reports changes to other player data too, hence the filter. The new value is
    // ignored because ShowState reads the stock again.
    DataManager::OnDataChanged.Subscribe(*this, [this](PlayerDataType type, int) {
        if (type == BoosterType()) ShowState();
    });
    // A tutorial's pick takes the same path as a click, so it too can switch the booster off or
    // ask for the buy panel.
    SelectBoosterTutorialItem::Selected.Subscribe(*this, [this](PlayerDataType type) {
        if (type == BoosterType()) OnMainButtonClicked();
    });
}

void SelectBoosterItem::Setup() {
    // Only the lock decides what is shown here; _isActivated is left alone, so a repeated call
    // keeps the player's choice.
    const bool isUnlocked = BoosterData::PreGameBoosters.IsUnlocked(shopItem.key);
    lockedItem->SetActive(!isUnlocked);
    unlockedItem->SetActive(isUnlocked);
    primaryButton->SetInteractable(isUnlocked);
    ShowState();
}

void SelectBoosterItem::TryGetTutorial() const {
    const auto tutorials = MenuTutorialController::Instance();
    if (tutorials && BoosterData::PreGameBoosters.IsUnlockLevel(shopItem.key))
        tutorials->CheckTutorial(shopItem.key);
}

int SelectBoosterItem::Stock() const {
    return DataManager::LoadFromPlayerState(BoosterType());
}

void SelectBoosterItem::ShowState() {
    // With 3 in stock and not chosen, the badge reads "3". With 0 it shows the buy icon, and once
    // chosen the active icon, both with an empty text.
    const bool showsCount = !_isActivated && Stock() > 0;
    primaryImage->sprite = _isActivated ? assets.activePrimarySprite : assets.inactivePrimarySprite;
    secondaryImage->sprite = showsCount ? assets.inactiveSecondarySprite : assets.activeSecondarySprite;
    countText->SetText(showsCount ? std::to_string(Stock()) : "");
    activeIcon->SetActive(_isActivated);
    buyIcon->SetActive(!_isActivated && !showsCount);
}

void SelectBoosterItem::OnMainButtonClicked() {
    // Checked before the toggle, so a booster that is out of stock cannot be switched on.
    if (Stock() <= 0) return OnBuyPanelRequested(shopItem);
    _isActivated = !_isActivated;
    ShowState();
    if (_isActivated) Tweens::PunchScale(unlockedItem, 0.15f, 0.3f);
}

void SelectBoosterPanel::Awake() {
    playButton->onClick.Subscribe(*this, &SelectBoosterPanel::OnPlayButtonClicked);
    SelectBoosterItem::OnBuyPanelRequested.Subscribe(*this, &SelectBoosterPanel::ProvideBuyPanel);
}

void SelectBoosterPanel::OnPlayButtonClicked() const {
    IsMushroomSelected = mushroomItem->GetActiveStatus();
    IsLightningSelected = lightningItem->GetActiveStatus();
    IsFreezerSelected = freezerItem->GetActiveStatus();
}

// The choice comes back when the offer closes, bought or not, except in the menu, which has moved on.
Task<> SelectBoosterPanel::ProvideBuyPanel(ShopItem shopItem) {
    if (!object.IsActive()) co_return;  // The request is another popup's.
    if (kMenuScene.IsCurrent()) UIManager::Instance()->ExitPopUpView();
    BoosterBuyPanel& panel = OpenBoosterBuyPanel(LevelDifficulty::EASY);
    object.SetActive(false);
    panel.CustomStart(shopItem, GameConstants::ShopVisited_PreGameBooster);
    if (co_await Ask(panel) != Reply::Closed && !kMenuScene.IsCurrent()) object.SetActive(true);
}

}  // namespace Systems
