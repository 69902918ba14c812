/*
 * Shows credited rewards as a grid of icons and flies them off when the panel loses the selection.
 * The setters fill _boosterViews through SetRewards, and Activate shows the object and pops the
 * icons in; SetBonusBankRewards does both itself. Enabling the panel selects it, so a tap leads to
 * OnDeselect and from there to Animate. Animate hides the panel, takes the views out of it, sends
 * them off one by one, and ends with the follow-up: a waiting screen, the way back to the shop,
 * and AnimationEnded.
 */
#include "economy/rewards/reward_animation_panel.h"

#include "core/navigation/navigation_controller.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "economy/flights/flights_layout.h"
#include "economy/flights/ui_coin_spawner.h"
#include "economy/rewards/reward_animation_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Systems {
namespace {

constexpr float kViewSize = 240;
constexpr float kPopSeconds = 0.35f;
constexpr float kPopGap = 0.07f;
constexpr float kBonusBankSeconds = 1;
constexpr float kBonusBankDelay = 0.25f;
// The wait after the last take-off, in units of delayBetweenAnimation: at 160 ms it is 1280 ms
// when coins were among the rewards and 800 ms otherwise.
constexpr int kDelaysAfterCoins = 8;
constexpr int kDelaysAfterOthers = 5;

bool IsCoin(const Ref<BoosterView>& view) {
    return view->Type == "coin" || view->Type == "coin-2";
}

void Fly(RewardAnimationManager& manager, BoosterView& view) {
    if (IsCoin(view)) {
        // The coins are already credited, so the old value is worked out backwards: with 1500
        // coins now and 500 in this view, the counter runs from 1000 to 1500.
        manager.PlayMainCoinAnimation(view.object, Player().coin - view.Amount, Player().coin,
                                      view.object.Position());
    } else if (view.Type == "infinitelife" || view.Type == "life-8") {
        manager.PlayMainLifeAnimation(view.object);
    } else {
        manager.PlayMainBoosterAnimation(view.object);
    }
}

void PopIn(Object& object, float delay, float seconds) {
    // A tween still running on the object would fight over its scale. Setting the scale to 0 at
    // once keeps the object unseen during the delay.
    Tweens::Kill(object);
    object.SetLocalScale(0);
    Tweens::Scale(object, 1, seconds).Delay(delay).Easing(Ease::OutBack);
}

}  // namespace

void RewardAnimationPanel::SetRewards(const std::vector<RewardContent>& entries) {
    std::vector<RewardContent> ordered = entries;
    // Stable, so the other rewards keep the order they were given in.
    std::ranges::stable_partition(ordered, [](const RewardContent& entry) { return entry.type == "coin"; });
    for (const auto& [type, amount] : ordered) {
        // This adds to what the panel already holds: coin 100 and then coin 50 become one icon of
        // 150. A kind already on show can still grow when the panel is full.
        const auto placed = std::ranges::find_if(
            _boosterViews, [&](const Ref<BoosterView>& view) { return EqualsIgnoreCase(view->Type, type); });
        if (placed != _boosterViews.end()) {
            (*placed)->SetAmount((*placed)->Amount + amount);
        } else if (!RewardIcon(type)) {
            Log::Error("Not found view prefab. Type : {}", type);
        } else if (_boosterViews.size() < kMostRewards) {  // Beyond, a reward stays credited but unshown.
            // The anchor carries the position and scale set by Arrange, and the view inside it
            // carries the pop. On a single object, a pop ending at scale 1 would wipe out the
            // scale of the grid.
            Object& anchor = Kit::Group(*rewardArea, Place::Sized(kViewSize, kViewSize), "Anchor");
            _boosterViews.push_back(AddBoosterView(anchor, Place::Sized(kViewSize, kViewSize), type, amount));
        }
    }
    Arrange();
}

// Centred rows; the fewer the rewards, the larger.
void RewardAnimationPanel::Arrange() {
    const int count = static_cast<int>(_boosterViews.size());
    const int columns = count == 4 ? 2 : count > 9 ? 4 : 3;
    // Rounded up: 5 rewards in 3 columns take 2 rows, 11 in 4 columns take 3.
    const int rows = (count + columns - 1) / columns;
    const float scale = count == 1 ? 2.0f : count == 2 || count == 4 ? 1.4f : count > 9 ? 0.9f : 1.15f;
    const float pitch = kViewSize * scale * 1.12f;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        Object& anchor = *_boosterViews[i]->object.Parent();
        // Counted in half pitches from the centre. With 5 rewards the pitch is 240 * 1.15 * 1.12,
        // about 309: the first row stands at x -309, 0 and 309, and the second, holding two, at
        // -155 and 155. The rows lie at y 155 and -155.
        anchor.SetAnchoredPosition(Vec2(2 * (i % columns) - (inRow - 1), rows - 1 - 2 * row) * pitch / 2.0f);
        anchor.SetLocalScale(scale);
    }
}

void RewardAnimationPanel::SetTitle(std::string title) {
    titlePlate->SetActive(!title.empty());
    // PopIn shrinks the plate for the bonus bank, so each new title starts from full size; a pop
    // of the plate has to come after this call.
    titlePlate->SetLocalScale(1);
    txtTitle->SetText(std::move(title));
}

void RewardAnimationPanel::ClearPanel() {
    _boosterViews.clear();
    DestroyChildren(*rewardArea);
}

void RewardAnimationPanel::SetShopRewards(const PackContents& claimedShopItem, bool isTurnBackToShop) {
    std::vector<RewardContent> entries;
    for (const auto& [type, amount] : claimedShopItem) {
        // Kinds with nothing in them get no icon. Lower case is what RewardContent promises, and
        // the comparisons with "coin" depend on it.
        if (amount > 0) entries.push_back({ToLower(EnumName(type)), amount});
    }
    _isTurnBackToShop = isTurnBackToShop;
    ClearPanel();
    SetTitle("");
    SetRewards(entries);
}

void RewardAnimationPanel::OnShopRewardsAnimationEnded() {
    const auto navigation = NavigationController::Instance();
    // The exchange comes first in the condition, so the flag is cleared even without navigation
    // and counts for one claim only.
    if (std::exchange(_isTurnBackToShop, false) && navigation) navigation->SelectPanel(MenuPage::kShop);
}

void RewardAnimationPanel::SetSeasonalPassRewards(const std::string& passName,
                                                  const std::vector<RewardContent>& items) {
    ClearPanel();
    SetTitle(passName + " Pass<br>Activated!");
    SetRewards(items);
}

void RewardAnimationPanel::SetSeasonalTreasureRewards(const std::vector<RewardContent>& items) {
    ClearPanel();
    SetTitle("");
    SetRewards(items);
}

void RewardAnimationPanel::SetBonusBankRewards(const std::string& passName) {
    const int total = Player().seasonalPassBonusBankTotalReward;
    // With an empty bank the panel stays just as it was, contents included.
    if (total == 0) return;
    ClearPanel();
    // Called while the panel is empty, so Activate starts no pops of its own; the slower ones
    // below take their place.
    Activate();
    SetTitle(passName + " Pass<br>has ended!");
    PopIn(*titlePlate, 0, kBonusBankSeconds);
    SetRewards({{"coin-2", total}});
    for (const Ref<BoosterView>& view : _boosterViews)
        PopIn(view->object, kBonusBankDelay, kBonusBankSeconds);
}

void RewardAnimationPanel::Activate() {
    UIManager::Instance()->ExitPopUpView();
    object.SetActive(true);
    SoundManager::PlaySound("reward_appear", 0.5f);
    float delay = 0;
    // The delay grows before it is passed on: 0.07 s for the first icon, 0.14 for the second, 0.21
    // for the third.
    for (const Ref<BoosterView>& view : _boosterViews) PopIn(view->object, delay += kPopGap, kPopSeconds);
}

void RewardAnimationPanel::ActivatePanelAfterPurchase(Object& screen) {
    _objAfterPurchaseActivate = screen;
    const auto ui = UIManager::Instance();
    if (!ui) return;
    // Only one of the two popups ends a purchase. Both subscriptions go together, or the one left
    // over would fire after some later purchase.
    const auto stopWaiting = [this, ui] {
        ui->PurchaseSuccessfulPopupDeActivated.Unsubscribe(*this);
        ui->PurchaseFailedPopupDeActivated.Unsubscribe(*this);
    };
    // Clears what an earlier call subscribed, so the panel is not activated twice.
    stopWaiting();
    ui->PurchaseSuccessfulPopupDeActivated.Subscribe(*this, [this, stopWaiting] {
        stopWaiting();
        Activate();
    });
    ui->PurchaseFailedPopupDeActivated.Subscribe(*this, [this, stopWaiting] {
        stopWaiting();
        // Forgotten after a failure, so that a later claim of something else does not open this
        // screen.
        _objAfterPurchaseActivate = nullptr;
    });
}

Task<> RewardAnimationPanel::Animate() {
    DeActivate();
    const auto manager = RewardAnimationManager::Instance();
    const auto ui = UIManager::Instance();
    // Without either of them the panel is merely hidden: nothing flies and AnimationEnded is not
    // raised.
    if (!manager || !ui) co_return;
    // Held across the waits below and released only when the flights have had their time.
    BlockerHold still = UIManager::HoldBlocker();
    UICoinSpawner::isCoinAnimation = true;

    // This claim takes the views with it, so the panel may be filled again while they fly.
    std::vector<Ref<BoosterView>> views = std::exchange(_boosterViews, {});
    // A tap in the middle of a pop finds icons half grown, so their tweens are finished first. The
    // move to the panel's parent must come before ClearPanel, which destroys whatever is left in
    // the reward area; it also keeps the icons visible while the panel is hidden.
    for (const Ref<BoosterView>& view : views) {
        Tweens::Complete(view->object);
        view->DisableText();
        view->object.SetParent(*object.Parent());
    }
    ClearPanel();
    // The partition moves coins to the back and returns that back part, which is empty when there
    // are none. Coins are therefore shown first but fly last.
    const bool hasCoins = !std::ranges::stable_partition(views, std::not_fn(IsCoin)).empty();
    for (const Ref<BoosterView>& view : views) {
        Fly(*manager, *view);
        co_await Delay(delayBetweenAnimation);
    }
    co_await Delay(delayBetweenAnimation * (hasCoins ? kDelaysAfterCoins : kDelaysAfterOthers));

    still.Release();
    // Taken out as it is read, so the screen reopens after this claim only.
    if (const Ref<Object> screen = std::exchange(_objAfterPurchaseActivate, nullptr)) ui->GetPopup(*screen);
    UICoinSpawner::isCoinAnimation = false;
    for (const Ref<BoosterView>& view : views) view->DeActivate();
    // The page is turned back before AnimationEnded, so its listeners run after all of the claim's
    // own steps.
    OnShopRewardsAnimationEnded();
    AnimationEnded();
}

RewardAnimationPanel& AddRewardClaimPanel(Object& parent) {
    // The layer is the panel's parent, so icons in flight stay on this canvas once the panel is
    // hidden.
    Object& layer = Kit::Group(parent, Place::Fill(), "RewardClaim");
    layer.Add<Canvas>(kRewardScreenOrder);
    Object& root = layer.AddChild("RewardClaimPanel");
    // Switched off before the panel component is added, since enabling it takes the selection, and
    // losing that starts a claim.
    root.SetActive(false);
    const auto overlay = Kit::Overlay(root, "");
    Kit::Rays(overlay.content, Place::Sized(1500, 1500));
    Kit::Sparkles(overlay.content, Place::Sized(960, 1000));
    // The button gets no click handler, because a tap anywhere makes the claim.
    Kit::TextButton(overlay.content, Place::Centre({0, -680}, Kit::kButtonSize), "Claim");

    auto& panel = root.Add<RewardAnimationPanel>();
    panel.txtTitle = overlay.title;
    panel.titlePlate = overlay.title.object.Parent();
    panel.rewardArea = Kit::Group(overlay.content, Place::Centre({0, 0}, Vec2(0)), "Rewards");
    return panel;
}

}  // namespace Systems
