/*
 * Takes shop grants to the claim panel and passes single rewards on to the animators that fly
 * them. A shop grant begins with HoldCoinCounter; after the crediting, ShowShopGrant either lets
 * the counter go again or gathers the items, turns the menu to its home page and fills the panel,
 * at once or when the success popup closes. The static flights take an object that the caller
 * owns, while the two members without one make a passing picture for the animator to clone.
 */
#include "economy/rewards/reward_animation_manager.h"

#include "core/navigation/navigation_controller.h"
#include "core/panels/ui_manager.h"
#include "core/scenes/scene_ids.h"
#include "economy/flights/coin_animator.h"
#include "economy/flights/reward_flights.h"
#include "economy/flights/ui_coin_spawner.h"
#include "economy/rewards/reward_animation_panel.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"

namespace Systems {
namespace {

constexpr float kSecondsBeforePopup = 2;

// Something to be cloned within this frame.
Object& PassingPicture(Object& parent, std::string_view key) {
    Object& picture = Kit::Icon(parent, Place::Sized(200, 200), RewardIcon(key)).object;
    // Destruction is requested before the caller has even used the picture, so the clone must be
    // taken straight away and not after a wait.
    Destroy(picture);
    return picture;
}

// Coins from around that place; the pool goes back to its own once the last has arrived.
Task<> SprayFrom(CoinAnimator& coins, Ref<Object> picture, int oldVal, int newVal, Vec3 spawnPosition) {
    // The centre is a setting of the shared animator, so it has to be put back after the flight or
    // later coins would start from this place too.
    coins.SetSpawnPositionCenter(spawnPosition);
    co_await coins.Animate(picture, oldVal, newVal);
    coins.SetSpawnPositionCenter(coins.DefaultSpawnPositionCenter);
    UICoinSpawner::isCoinAnimation = false;
}

}  // namespace

void RewardAnimationManager::HoldCoinCounter() {
    UICoinSpawner::isCoinAnimation = true;
}

void RewardAnimationManager::ShowShopGrant(const PackContents& items, ShopClaim when) {
    if (const auto manager = Instance(); manager && kMenuScene.IsCurrent()) {
        manager->PreparePlayAnimationFromShop(items, when == ShopClaim::AtOnce);
    } else {
        // HoldCoinCounter has already raised this flag, and with no claim to follow nothing on
        // this path would lower it.
        UICoinSpawner::isCoinAnimation = false;
    }
}

void RewardAnimationManager::PreparePlayAnimationFromShop(const PackContents& claimedShopItem,
                                                          bool isDirectlyAnimate) {
    // Purchases that arrive together are claimed together.
    for (const auto& [type, amount] : claimedShopItem) _claimedShopItem[type] += amount;
    if (const auto navigation = NavigationController::Instance()) {
        // Read before SelectPanel turns to the home page; afterwards the shop would no longer be
        // the current one.
        _isTurnBackToShop = navigation->CurrentPanelIndex() == MenuPage::kShop;
        navigation->SelectPanel(MenuPage::kHome);
    }
    if (isDirectlyAnimate) return PlayAnimationFromShop();
    Event<>& popupClosed = UIManager::Instance()->PurchaseSuccessfulPopupDeActivated;
    // Dropping an earlier subscription first keeps it to one, however many purchases arrive before
    // the popup closes.
    popupClosed.Unsubscribe(*this);
    popupClosed.Subscribe(*this, &RewardAnimationManager::PlayAnimationFromShop);
}

void RewardAnimationManager::PlayAnimationFromShop() {
    const auto panel = RewardAnimationPanel::Instance();
    // Returning here leaves the gathered items and the subscription as they are, so the items are
    // still there for a later call.
    if (!panel) return Log::Error("RewardAnimationPanel not initialized please check it!!");
    UIManager::Instance()->PurchaseSuccessfulPopupDeActivated.Unsubscribe(*this);
    // The exchange empties the store as it hands it over, so the next grant starts from nothing.
    // Two packs of 100 coins gathered before this point reach the panel as 200. The panel is
    // filled before Activate, which pops in the views it finds.
    panel->SetShopRewards(std::exchange(_claimedShopItem, {}), _isTurnBackToShop);
    panel->Activate();
}

BoosterAnimationView* RewardAnimationManager::PlayAnimation(std::string_view type, int amount, Object& parent,
                                                            Vec3 spawnPosition,
                                                            BoosterAnimationView::Callback onComplete) {
    // An unknown type gives an empty template; the caller then gets null and onComplete is not
    // called.
    const Template source = AnimationViewTemplate(type);
    if (!source) {
        Log::Error("Content prefab not found in RewardAnimationManager Type : {}", type);
        return nullptr;
    }
    auto& view = Instantiate<BoosterAnimationView>(source, parent, spawnPosition);
    view.SetAmount(amount);
    view.PlayAnimation(std::move(onComplete));
    return &view;
}

void RewardAnimationManager::PlayMainCoinAnimation(Object& obj, int oldVal, int newVal, Vec3 spawnPosition) {
    // The task is started and not awaited, so this returns while the coins are still on their way.
    SprayFrom(*CoinAnimator::Instance(), obj, oldVal, newVal, spawnPosition);
}

void RewardAnimationManager::PlayMainLifeAnimation(Object& obj) {
    LifeAnimator::Instance()->Animate(obj);
}

void RewardAnimationManager::PlayMainBoosterAnimation(Object& obj) {
    PlayButtonRewardAnimator::Instance()->Animate(obj);
}

void RewardAnimationManager::PlayMainCoinAnimation(int oldVal, int newVal) {
    CoinAnimator::Instance()->AnimateClone(PassingPicture(object, "coin"), oldVal, newVal);
}

void RewardAnimationManager::PlayMainBoosterAnimation(std::string_view type) {
    // A type without an icon is passed over silently, as there would be nothing to clone.
    if (RewardIcon(type)) PlayButtonRewardAnimator::Instance()->AnimateClone(PassingPicture(object, type));
}

void RewardAnimationManager::ActivateObjectAfterAnimations(BasePanel& popup) {
    // A popup still waiting from an earlier call is dropped, so of two calls within the two
    // seconds only the second opens its popup.
    StopAllRoutines();
    OpenLater(popup);
}

Routine RewardAnimationManager::OpenLater(Ref<BasePanel> popup) {
    co_await Seconds(kSecondsBeforePopup);
    // The popup may have been destroyed during the wait, hence the Ref and this test.
    if (popup) UIManager::Instance()->Open(*popup);
}

}  // namespace Systems
