// The choice of boosters before a level. Nothing is spent here: the level reads the three flags.
#pragma once

#include "core/common/singleton.h"
#include "core/record/player_data_type.h"
#include "core/record/shop_item.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Systems {

struct SelectBoosterItemAssets {
    Sprite activePrimarySprite;
    Sprite inactivePrimarySprite;
    Sprite activeSecondarySprite;
    Sprite inactiveSecondarySprite;
};

class SelectBoosterItem : public Component {
public:
    static inline Event<ShopItem> OnBuyPanelRequested;

    ShopItem shopItem;  // Its key names the booster.
    SelectBoosterItemAssets assets;
    Ref<Button> primaryButton;
    Ref<Image> primaryImage;    // The tile.
    Ref<Image> secondaryImage;  // The badge, which shows one of the next three.
    Ref<Text> countText;
    Ref<Object> activeIcon;
    Ref<Object> buyIcon;
    Ref<Object> lockedItem;
    Ref<Object> unlockedItem;

    void Setup();  // May be repeated.
    bool GetActiveStatus() const { return _isActivated; }

private:
    void Start() override;

    PlayerDataType BoosterType() const { return DataParser::StringToPlayerDataType(shopItem.key); }
    int Stock() const;
    void Register();
    void TryGetTutorial() const;
    void ShowState();
    void OnMainButtonClicked();

    bool _isActivated = false;
};

// On the root of the popup that holds the choice.
class SelectBoosterPanel : public MonoSingleton<SelectBoosterPanel> {
public:
    static inline bool IsLightningSelected = false;
    static inline bool IsMushroomSelected = false;
    static inline bool IsFreezerSelected = false;

    Ref<Button> playButton;
    Ref<SelectBoosterItem> mushroomItem, lightningItem, freezerItem;

private:
    void Awake() override;
    void OnPlayButtonClicked() const;
    Task<> ProvideBuyPanel(ShopItem shopItem);
};

}  // namespace Systems
