// Brings what the shop has granted to the claim panel, and starts the flights and small shows of rewards.
#pragma once

#include <string_view>

#include "core/common/singleton.h"
#include "core/panels/base_panel.h"
#include "economy/rewards/booster_animation_view.h"
#include "economy/shop/shop_package_items.h"

namespace Systems {

enum class ShopClaim { AtOnce, AfterSuccessPopup };

class RewardAnimationManager : public MonoSingleton<RewardAnimationManager> {
public:
    // A grant is these two, with the crediting in between. Outside the menu nothing is shown.
    static void HoldCoinCounter();
    static void ShowShopGrant(const PackContents& items, ShopClaim when);

    // For "Lock", "particle" or a reward key, at a world position. Null for any other type.
    static BoosterAnimationView* PlayAnimation(std::string_view type, int amount, Object& parent,
                                               Vec3 spawnPosition,
                                               BoosterAnimationView::Callback onComplete = {});

    // The object flies; its owner destroys it afterwards.
    static void PlayMainCoinAnimation(Object& obj, int oldVal, int newVal, Vec3 spawnPosition);
    static void PlayMainLifeAnimation(Object& obj);
    static void PlayMainBoosterAnimation(Object& obj);
    // A picture of that reward flies from the middle of the screen.
    void PlayMainCoinAnimation(int oldVal, int newVal);
    void PlayMainBoosterAnimation(std::string_view type);

    void ActivateObjectAfterAnimations(BasePanel& popup);

private:
    void PreparePlayAnimationFromShop(const PackContents& claimedShopItem, bool isDirectlyAnimate);
    void PlayAnimationFromShop();
    Routine OpenLater(Ref<BasePanel> popup);

    PackContents _claimedShopItem;
    bool _isTurnBackToShop = false;
};

}  // namespace Systems
