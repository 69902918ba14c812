// One button of the booster bar: its stock, its lock, its first-use tutorial and the gates before a use.
#pragma once

#include "core/record/player_data_state.h"
#include "core/record/player_data_type.h"
#include "core/record/shop_item.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace Systems {

enum class BoosterBarItemType { Hint, Magnet, Time, Bomb };

class BoosterBarItem : public Component {
public:
    static inline Event<ShopItem> OnBuyPanelRequested;
    static inline Event<> OnBoosterActivated;

    ShopItem shopItem;  // Its key names the booster.
    Ref<Button> useButton;
    Ref<Object> unlocked;
    Ref<Text> unlockedText;  // The stock, on a badge that is its parent.
    Ref<Object> addButton;   // In place of a stock of 0.
    Ref<Object> infinite;    // In place of the stock during the tutorial.
    Ref<Object> locked;
    Ref<Text> lockedText;
    bool isTutorial = false;  // It is the copy on the tutorial's panel.

    // An override passes the gates, has its effect, spends one and ends by calling this.
    virtual void Activate() { OnBoosterActivated(); }

    void Awake() override;
    void Start() override;
    void Relink(const CloneMap& map) override;

protected:
    BoosterBarItem(BoosterBarItemType type, bool PlayerDataState::*tutorialFlag)
        : _type(type), _tutorialFlag(tutorialFlag) {}

    // The level runs and there is stock. Without stock it asks for the buy panel.
    bool PassesGates();
    void Spend();  // The tutorial's use is free.

private:
    PlayerDataType BoosterType() const { return DataParser::StringToPlayerDataType(shopItem.key); }
    int Stock() const;
    bool IsTutorialDue() const;

    void SetupItem();
    void UpdateUnlockedText(int count);
    void DataManagerOnDataChanged(PlayerDataType type, int value);
    void CheckTutorial();
    void OnTutorialClosed(BoosterBarItemType type);

    BoosterBarItemType _type;
    bool PlayerDataState::*_tutorialFlag;
};

}  // namespace Systems
