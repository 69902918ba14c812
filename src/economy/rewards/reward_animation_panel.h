// The claim panel: it shows rewards that have been credited and, on a tap anywhere, flies each to its place.
// Fill it, then Activate it.
#pragma once

#include <string>
#include <vector>

#include "core/common/singleton.h"
#include "core/record/reward_info.h"
#include "economy/rewards/booster_view.h"
#include "economy/shop/shop_package_items.h"
#include "engine/ui/selection.h"

namespace Systems {

using RewardContent = RewardInfo;  // With the key in lower case.

class RewardAnimationPanel : public MonoSingleton<RewardAnimationPanel>, public SelectionHandler {
public:
    static constexpr size_t kMostRewards = 12;

    Ref<Text> txtTitle;
    Ref<Object> titlePlate;  // Hidden while the title is empty.
    Ref<Object> rewardArea;
    int delayBetweenAnimation = 160;  // Milliseconds.
    Event<> AnimationEnded;

    // One icon for each kind, coins first.
    void SetRewards(const std::vector<RewardContent>& entries);
    void SetTitle(std::string title);
    void ClearPanel();

    // These clear the panel first, and set its title.
    void SetShopRewards(const PackContents& claimedShopItem, bool isTurnBackToShop);
    void SetSeasonalPassRewards(const std::string& passName, const std::vector<RewardContent>& items);
    void SetSeasonalTreasureRewards(const std::vector<RewardContent>& items);
    // Also shows the panel, unless the bonus bank is empty.
    void SetBonusBankRewards(const std::string& passName);

    void Activate();  // Closes the open popups.
    void DeActivate() { object.SetActive(false); }
    // Shows the panel when the popup of a successful purchase closes, and reopens the screen after the claim.
    void ActivatePanelAfterPurchase(Object& screen);

    void OnEnable() override { Selection::Select(object); }
    void OnDeselect() override { Animate(); }

private:
    void Arrange();
    Task<> Animate();
    void OnShopRewardsAnimationEnded();

    std::vector<Ref<BoosterView>> _boosterViews;
    Ref<Object> _objAfterPurchaseActivate;
    bool _isTurnBackToShop = false;
};

// Hidden. A screen that needs a panel of its own adds another; Instance() stays the menu's.
RewardAnimationPanel& AddRewardClaimPanel(Object& parent);

}  // namespace Systems
