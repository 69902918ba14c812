/*
 * Runs the ladder on screen, from a tap on a card to the next card opening. A free offer is
 * claimed at once, while adverts and purchases come back through the manager's events to the card
 * that is open for that currency. The card then raises Received, and the panel has the manager
 * credit the items before it animates anything, so closing the popup midway loses no reward. The
 * three card objects are reused: after each claim the list is rotated and SetPanel fills it again
 * from the saved index. Input stays blocked during the turn, and OnDisable ends a turn that is
 * still running.
 */
#include "events/seasonal_treasure/seasonal_treasure_panel.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "economy/rewards/reward_animation_manager.h"
#include "economy/rewards/reward_animation_panel.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/object/screen.h"
#include "engine/tween/tweens.h"
#include "events/seasonal_pass/seasonal_pass_rows.h"
#include "events/seasonal_treasure/seasonal_treasure_manager.h"

namespace Systems {
namespace {

using Manager = SeasonalTreasureManager;

}  // namespace

void SeasonalTreasureHolder::Awake() {
    // OnEnable hides an expired season's button, so something outside it has to bring the button
    // back. By the time this event is raised the season is no longer expired, and OnEnable leaves
    // the button visible if the level has unlocked it.
    if (const auto manager = Manager::Instance())
        manager->SeasonOpened.Subscribe(*this, [this] { object.SetActive(IsUnlocked(object)); });
}

void SeasonalTreasureHolder::OnEnable() {
    if (!Manager::Instance()) return;
    if (Manager::IsExpired()) object.SetActive(false);
    ribbon->Show(Manager::GetDuration(), false);
}

void SeasonalTreasureHolder::OnClicked() {
    UIManager::ClickFeedback();
    UIManager::Instance()->Open(*panel);
}

void SeasonalTreasureContentElement::Awake() {
    const auto manager = Manager::Instance();
    if (!manager) return;
    // Every card listens to both events; ClaimIf lets just the unlocked card with the matching
    // currency react.
    manager->ReceivedAdRewards.Subscribe(*this, &SeasonalTreasureContentElement::OnReceivedAdRewards);
    manager->ReceivedIAPRewards.Subscribe(*this, &SeasonalTreasureContentElement::OnReceivedIAPRewards);
}

void SeasonalTreasureContentElement::SetContent(const std::optional<SeasonalTreasureRewardData>& offer,
                                                bool locked, int iapIndex) {
    // Cards are reused, so the previous offer's views must go first, also when the card is about
    // to hide.
    ClearViews();
    if (!offer) {
        isLocked = true;
        data.reset();
        return DeActivate();
    }
    data = offer;
    isLocked = locked;
    objLockedImage->SetActive(locked);
    imgCard->sprite = locked ? lockedSprite : openSprite;
    btnBuy->object.Parent()->SetActive(true);
    tickObj->SetActive(false);
    if (offer->currency == TreasureCurrency::kFree || offer->currency == TreasureCurrency::kAd) {
        // Undoes the name and the enabled purchase part that a paid offer may have left on this
        // card.
        btnBuy->object.name = "TreasureButton";
        buyButton->SetEnabled(false);
        buyButton->SetText(offer->currency == TreasureCurrency::kFree ? FREE_TEXT : AD_TEXT);
    } else if (offer->currency == TreasureCurrency::kIap) {
        buyButton->SetEnabled(true);
        // The default price stands in the label until LoadPrice has something to show.
        buyButton->SetDefaultText(DEFAULT_PRICE);
        buyButton->SetText(DEFAULT_PRICE);
        buyButton->itemType =
            static_cast<ItemType>(static_cast<int>(ItemType::SEASONAL_TREASURE_1) + iapIndex);
        btnBuy->object.name = fmt::format("Buy_{}", EnumName(buyButton->itemType));
        buyButton->LoadPrice();
    }
    for (const SeasonalTreasureItemData& item : offer->items) AddView(item.item, item.amount);
    Activate();
}

void SeasonalTreasureContentElement::AddView(const std::string& type, int amount) {
    // An unknown type costs only its picture on the card; the claim goes through the offer's own
    // item list, not through these views.
    if (!RewardIcon(type)) return Log::Error("Not found boosterview. Type : {}", type);
    boosterViews.push_back(AddBoosterView(*itemsContentParent, Place::Sized(150, 150), type, amount));
}

void SeasonalTreasureContentElement::ClearViews() {
    for (const Ref<BoosterView>& view : boosterViews) {
        if (view) view->DeActivate();
    }
    boosterViews.clear();
}

void SeasonalTreasureContentElement::OnBtnBuyClicked() {
    UIManager::ClickFeedback();
    if (!data) return;
    // The lock is checked before the currency, so a locked card can start neither an advert nor a
    // purchase.
    if (isLocked) return ShowEventToast(CLAIM_PREVIOUS_OFFER, object);
    if (data->currency == TreasureCurrency::kAd) return Manager::Instance()->AdButtonClick();
    if (data->currency == TreasureCurrency::kIap) return buyButton->BuyClick();
    Buy();
}

void SeasonalTreasureContentElement::Buy() {
    if (!data) return;
    isLocked = true;
    Received(*data);
}

// Locking first makes each card claim at most once.
void SeasonalTreasureContentElement::ClaimIf(std::string_view currency) {
    if (isLocked || !data || data->currency != currency) return;
    Buy();
}

void SeasonalTreasureContentElement::SwapButtonToTick() {
    btnBuy->object.Parent()->SetActive(false);
    tickObj->SetActive(true);
}

void SeasonalTreasureContentElement::SwapTickToButton() {
    btnBuy->object.Parent()->SetActive(true);
    tickObj->SetActive(false);
}

// Runs onComplete exactly once by one of two ways: at the end of the lock's animation, or directly
// when there is no panel or the animation could not be started. The panel releases its blocker in
// this callback, so dropping the second way could leave input blocked. An empty callback is
// allowed.
void SeasonalTreasureContentElement::LockAnimation(std::function<void()> onComplete) {
    const auto panel = object.GetInParents<SeasonalTreasurePanel>();
    SoundManager::PlaySound("treasure_unlock", 0.3f);
    const Vec3 at = lockIcon->Position();
    const bool hasLock =
        panel && RewardAnimationManager::PlayAnimation("Lock", 0, panel->object, at, onComplete) != nullptr;
    if (panel) RewardAnimationManager::PlayAnimation("particle", 0, panel->object, at);
    if (!hasLock && onComplete) onComplete();
}

void SeasonalTreasureContentItem::SetItem(const SeasonalTreasureItemData& item, bool showsInformation) {
    txtAmount->SetText(RewardAmountText(item.item, item.amount));
    btnInfo->object.SetActive(showsInformation);
}

void SeasonalTreasureContentItem::AddView(const std::string& type, int amount) {
    if (!RewardIcon(type)) return Log::Error("Not found boosterview. Type : {}", type);
    views.push_back(AddBoosterView(*iconPosition, Place::Fill(), type, amount));
}

void SeasonalTreasureContentItem::ClearViews() {
    for (const Ref<BoosterView>& view : views) {
        if (view) view->DeActivate();
    }
    views.clear();
}

void SeasonalTreasurePanel::Awake() {
    for (int card = 0; card < CARDS; ++card) {
        // These are the positions of the places, not of the cards. They are recorded before any
        // rotation and afterwards matched to whichever card holds that index.
        _defaultPos[card] = contentItems[card]->object.LocalPosition();
        contentItems[card]->Received.Subscribe(*this, &SeasonalTreasurePanel::OnReceivedAwards);
    }
}

void SeasonalTreasurePanel::OnEnable() {
    if (Manager::seasonalTreasureData) SetPanel(*Manager::seasonalTreasureData);
}

void SeasonalTreasurePanel::OnDisable() {
    // The order matters: the running turn is finished first, then bought items go to the claim
    // panel, and the blocker is released last, since the interrupted turn has no callback to do
    // it.
    InteruptAnimation();
    CheckIAPCollectedBoosters();
    Unblock();
}

// Lays out the offers from the first unclaimed one. With 6 offers and 4 claimed, card 0 shows
// offer 4 open, card 1 shows offer 5 locked, and card 2 stays hidden. Calling it again at any time
// brings the cards back in line with the saved index.
void SeasonalTreasurePanel::SetPanel(const SeasonalTreasureData& data) {
    _data = data;
    SetDuration();
    const int claimed = Player().seasonalTreasureIndex;
    const int offers = static_cast<int>(data.rewards.size());
    for (int card = 0; card < CARDS; ++card) {
        Object& place = contentItems[card]->object;
        place.SetLocalPosition(_defaultPos[card]);
        place.SetLocalScale(1);
        // All cards are emptied first, so those beyond the end of the ladder remain hidden.
        contentItems[card]->SetContent(std::nullopt, true, 0);
    }
    objComplete->SetActive(claimed >= offers);
    for (int at = claimed, card = 0; at < std::min(offers, claimed + CARDS); ++at, ++card) {
        // Taken from the manager's list and not from the parameter, because GetPaidTier recognises
        // an offer by its address there.
        const SeasonalTreasureRewardData& offer = Manager::seasonalTreasureData->rewards[at];
        const bool isPaid = offer.currency == TreasureCurrency::kIap;
        contentItems[card]->SetContent(offer, claimed < at, isPaid ? Manager::GetPaidTier(offer) : 0);
    }
}

void SeasonalTreasurePanel::SetDuration() {
    txtDuration->SetText(Manager::Instance() ? Manager::GetDuration() : "");
}

void SeasonalTreasurePanel::OnReceivedAwards(const SeasonalTreasureRewardData& offer) {
    Manager::Instance()->ReceiveAwards(offer);
    // A claim can arrive while the popup is closed. The items are credited by then, and the next
    // OnEnable lays out the new index, so no animation is needed.
    if (!object.IsActive()) return;
    _turn = UIManager::HoldBlocker();
    FlyItems(offer);
}

// Each item flies from the first card, two to a row. Whatever has no picture is skipped, and the ladder moves
// on whatever happened, so that the blocker never stays up.
Routine SeasonalTreasurePanel::FlyItems(SeasonalTreasureRewardData offer) {
    // Set before the first wait, so that closing the popup while items still fly is seen as an
    // unfinished turn, although no sequence exists yet. The offer is a parameter by value because
    // the coroutine outlives the event call that passed it.
    isAnimationActive = true;
    SeasonalTreasureContentElement& first = *contentItems[0];
    first.SwapButtonToTick();
    SoundManager::PlaySound("treasure_claim", 0.3f);
    if (!RewardAnimationManager::Instance()) {
        Log::Error("RewardAnimationManager not initialized please chect it!!");
        co_return PlayAnimation();
    }
    const int count = static_cast<int>(offer.items.size());
    // The integer division shifts the start by one step per full pair: 3 items move it 0.2 units
    // to the left, 4 items 0.4.
    const Vec3 start = first.object.Position() - Vec3(ITEM_SHIFT * float(count / 2) * kWorldUnit, 0, 0);
    bool lastIsFlying = false;
    for (int item = 0, column = 0, row = 0; item < count; ++item) {
        const bool isLast = item == count - 1;
        BoosterAnimationView* view = RewardAnimationManager::PlayAnimation(
            offer.items[item].item, offer.items[item].amount, object, start,
            isLast ? BoosterAnimationView::Callback([this] { PlayAnimation(); }) : nullptr);
        if (view) {
            const Vec2 size = view->object.SizeDelta();
            view->object.SetLocalPosition(view->object.LocalPosition() +
                                          Vec3(float(column) * size.x, -float(row) * size.y, 0));
            lastIsFlying = isLast;
        }
        // Walks the grid as (column, row): (0,0), (1,0), (0,1), (1,1). The row must be raised
        // before the column flips, as it grows only when leaving column 1.
        row += column;
        column = 1 - column;
        co_await Seconds(ITEM_GAP_SECONDS);
    }
    if (!lastIsFlying) PlayAnimation();
}

void SeasonalTreasurePanel::PlayAnimation() {
    _turn = UIManager::HoldBlocker();
    Object& first = contentItems[0]->object;
    Object& second = contentItems[1]->object;
    Object& third = contentItems[2]->object;
    // The claimed card shrinks away first, then the other two move up together; with the default
    // durations that takes two seconds.
    _animationSequence = Tweens::Sequence(*this)
                             .Append(Tweens::Scale(first, 0, scaleDuration))
                             .Append(Tweens::LocalMove(second, _defaultPos[0], moveDuration))
                             .Join(Tweens::LocalMove(third, _defaultPos[1], moveDuration))
                             .Call([this] {
                                 FinishTurn([this] { Unblock(); });
                                 // Must follow FinishTurn: SetPanel puts each card at the place of
                                 // its index, so before the rotation the moved cards would jump
                                 // back.
                                 Relayout();
                             });
}

void SeasonalTreasurePanel::FinishTurn(std::function<void()> onUnlocked) {
    Object& shrunk = contentItems[0]->object;
    shrunk.SetLocalPosition(_defaultPos[2]);
    Tweens::Scale(shrunk, 1, scaleDuration);
    // Index 1 is still the next card here. After Rotate it would be the one behind it, and the
    // lock would jump off the wrong card.
    contentItems[1]->LockAnimation(std::move(onUnlocked));
    Rotate();
    isAnimationActive = false;
}

void SeasonalTreasurePanel::InteruptAnimation() {
    // The flag covers the time when items fly, the tween the time when cards move. Killing the
    // sequence first keeps its last step from rotating the cards a second time.
    if (_animationSequence.IsPlaying() || isAnimationActive) {
        _animationSequence.Kill();
        FinishTurn(nullptr);
    }
    // Cards may have stopped halfway through a move or a shrink, so each is put at its place in
    // full size.
    for (int card = 0; card < CARDS; ++card) {
        contentItems[card]->object.SetLocalPosition(_defaultPos[card]);
        contentItems[card]->object.SetLocalScale(1);
    }
    Relayout();
}

void SeasonalTreasurePanel::Rotate() {
    // Cards A, B, C become B, A, C and then B, C, A: the claimed card goes to the back and the
    // others keep their order.
    SwitchItem(0, 1);
    SwitchItem(1, 2);
}

void SeasonalTreasurePanel::Relayout() {
    if (_data) SetPanel(*_data);
}

void SeasonalTreasurePanel::SwitchItem(int index1, int index2) {
    std::swap(contentItems[index1], contentItems[index2]);
}

void SeasonalTreasurePanel::CheckIAPCollectedBoosters() {
    const auto manager = Manager::Instance();
    if (!manager) return;
    const auto claim = RewardAnimationPanel::Instance();
    if (!claim) return Log::Error("RewardAnimationPanel not initialized please check it!!");
    // A missing claim panel returns above without clearing, so the items stay listed for the next
    // time the ladder closes.
    if (manager->CollectedSeasonalTreasureItemDatas.empty()) return;
    std::vector<RewardContent> rewards;
    for (const SeasonalTreasureItemData& item : manager->CollectedSeasonalTreasureItemDatas)
        rewards.push_back({ToLower(item.item), item.amount});
    claim->SetSeasonalTreasureRewards(rewards);
    claim->ActivatePanelAfterPurchase(object);
    // Cleared once handed over; otherwise the next closing would present the same purchase again.
    manager->CollectedSeasonalTreasureItemDatas.clear();
}

void SeasonalTreasurePanel::Unblock() {
    _turn.Release();
}

void SeasonalTreasurePanel::OnBtnCloseClicked() {
    UIManager::ClickFeedback();
    UIManager::Instance()->ExitPopUp(object);
}

}  // namespace Systems
