/*
 * Keeps one bar button in step with the player's stock and lock, and runs its first-use tutorial.
 * Start shows the current state and, when the tutorial is due, hands the item over to be cloned
 * onto the tutorial's panel. Later changes of stock refresh the count, and closing the tutorial
 * clears its flag. Derived boosters frame each use with PassesGates and Spend.
 */
#include "boosters/bar/booster_bar_item.h"

#include "boosters/catalogue/booster_data.h"
#include "boosters/tutorials/boosters/booster_bar_tutorial.h"
#include "core/record/data_manager.h"
#include "engine/object/clone.h"
#include "engine/tween/tweens.h"
#include "level/state/game_manager.h"

namespace Systems {

void BoosterBarItem::Awake() {
    // Activate is virtual, so this pointer to the base's member still reaches the derived
    // booster's override.
    useButton->onClick.Subscribe(*this, &BoosterBarItem::Activate);
    DataManager::OnDataChanged.Subscribe(*this, &BoosterBarItem::DataManagerOnDataChanged);
    BoosterBarTutorialPanel::OnTutorialClosed.Subscribe(*this, &BoosterBarItem::OnTutorialClosed);
}

void BoosterBarItem::Start() {
    // The copy comes with the look of its original, and stopping here keeps it from starting a
    // tutorial of its own.
    if (isTutorial) return;
    SetupItem();
    CheckTutorial();
}

// CloneOnto copies the Refs as they are, still naming the original's parts. The map turns them to
// the copy's own, so a Ref to a further part of the button belongs in this list too.
void BoosterBarItem::Relink(const CloneMap& map) {
    map.Relink(useButton, unlocked, unlockedText, addButton, infinite, locked, lockedText);
}

int BoosterBarItem::Stock() const {
    return DataManager::LoadFromPlayerState(BoosterType());
}

void BoosterBarItem::SetupItem() {
    // A key missing from the table counts as locked and leaves lockedText as it was.
    const bool isUnlocked = BoosterData::CheckUnlocked(shopItem.key);
    if (isUnlocked) {
        UpdateUnlockedText(Stock());
    } else if (const auto level = BoosterData::GameBoosters.LevelOf(shopItem.key)) {
        lockedText->SetText("lvl {0}", *level);
    }
    unlocked->SetActive(isUnlocked);
    locked->SetActive(!isUnlocked);
}

// Badge, plus and infinity sign share one place. A stock of 3 shows the badge, a stock of 0 the
// plus, and neither shows while infinite is active, so callers switch infinite first.
void BoosterBarItem::UpdateUnlockedText(int count) {
    const bool isShown = !infinite->IsActiveSelf();
    if (count > 0) unlockedText->SetNumber(count);
    unlockedText->object.Parent()->SetActive(isShown && count > 0);
    addButton->SetActive(isShown && count <= 0);
}

void BoosterBarItem::DataManagerOnDataChanged(PlayerDataType type, int value) {
    if (type != BoosterType()) return;
    UpdateUnlockedText(value);
    Tweens::PunchScale(unlocked, 0.18f, 0.3f);
}

bool BoosterBarItem::IsTutorialDue() const {
    return Player().*_tutorialFlag && GameManager::GameType == GameType::Default &&
           BoosterData::GameBoosters.IsUnlockLevel(shopItem.key);
}

void BoosterBarItem::CheckTutorial() {
    if (!IsTutorialDue()) return;
    // Switched on before the cloning, so that the copy shows it as well.
    infinite->SetActive(true);
    UpdateUnlockedText(Stock());
    BoosterBarTutorialManager::Instance()->TutorialClone(object, _type);
}

void BoosterBarItem::OnTutorialClosed(BoosterBarItemType type) {
    if (type != _type) return;
    infinite->SetActive(false);
    UpdateUnlockedText(Stock());
    Player().*_tutorialFlag = false;
}

bool BoosterBarItem::PassesGates() {
    // Only the tutorial's copy may lift a pause, and it must do so before the next check, which
    // would turn its tap away.
    if (isTutorial && GameManager::state == GameState::Pause) GameManager::UpdateGameState(GameState::Run);
    if (GameManager::state != GameState::Run) return false;
    if (Stock() > 0) return true;
    OnBuyPanelRequested(shopItem);
    return false;
}

void BoosterBarItem::Spend() {
    // The tutorial stays due until OnTutorialClosed clears the flag, and until then a use leaves
    // the stock alone.
    if (!IsTutorialDue()) DataManager::SaveToPlayerState(BoosterType(), Stock() - 1);
}

}  // namespace Systems
