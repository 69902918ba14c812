// Two ways of showing bought coins arrive: a popup's own coin bar, and a burst after a purchase.
#pragma once

#include "economy/shop/shop_package_items.h"
#include "engine/object/template.h"
#include "engine/text/text.h"

namespace Systems {

// Counts in the coins of a rewarded advert whenever the player's coins change.
class CoinBarPopup : public Component {
public:
    Ref<Text> coinText;
    Template freeCoinObj;
    Ref<Object> coinSpawnTarget;
    Ref<Object> coinTarget;
    float coinFloatTime = 0.5f;
    int spawnAmount = 4;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DelayCoinSpawn(int count);
};

// Remembers that its buy button was the one pressed.
class ItemTypeValue : public Component {
public:
    explicit ItemTypeValue(ItemType type) : itemType(type) {}

    ItemType itemType;
    bool isClicked = false;

    void IsButtonClicked() { isClicked = true; }
    void DeactivateIsClicked() { isClicked = false; }
    void SetValueSpawnCoin();

    void Awake() override;
};

}  // namespace Systems
