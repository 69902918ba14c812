/*
 * Runs the rows of the pass screen and their two reward cells. SetElement puts a whole row into a
 * settled state from the record, while SetCollectable and the animations change its look step by
 * step when a stage opens. A claim starts in a cell, passes through the row's ItemCollected to
 * whoever listens, and is then drawn as collected. Each cell checks the record again before
 * offering a reward, so a stale IsCollectable flag cannot bring a collected one back.
 */
#include "events/seasonal_pass/seasonal_pass_rows.h"

#include "core/common/collections.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "economy/rewards/reward_animation_manager.h"
#include "engine/base/log.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"

namespace Systems {
namespace {

constexpr float kFontSizeMax = 52;
constexpr float kLineSeconds = 0.5f;
constexpr float kClaimPopSeconds = 0.125f;
// Negative, so the cell shrinks by a tenth and springs back.
constexpr float kCellPunch = -0.1f;
constexpr float kCellPunchSeconds = 0.1f;

constexpr char kStageLocked[] = "Collect more magnifying glass to unlock this stage!";
constexpr char kRewardLocked[] = "Collect more magnifying glass to unlock this stage and get this reward!";
constexpr char kAlreadyCollected[] = "This reward has already been collected!";
constexpr char kActivateToGet[] = "Activate the {0} Pass<br>to get this reward!";
constexpr char kUnlockAndActivate[] = "Unlock this stage and<br>activate the {0} Pass to<br>get this reward!";

}  // namespace

void ShowEventToast(const std::string& text, const Object& at) {
    if (const auto toast = GenericFlyingText::Instance())
        toast->Animate(text, at.Position(), SeasonalPassContentItem::SIZE_DELTA, kFontSizeMax);
}

// A reward that the record holds as collected is never offered again, whatever the screen last showed.
bool SeasonalPassContentItem::CanBeClaimed() const {
    return _data && IsCollectable && !SeasonalPassManager::ItemIsCollected(*_data);
}

// _data and _isActivated have to be set before the marks below, because IsSpecial and CanBeClaimed
// read them.
void SeasonalPassContentItem::SetItem(const SeasonalPassItemInfo& info, bool seasonalPassIAPActivation,
                                      std::string seasonalName) {
    if (!info.data) return object.SetActive(false);
    _data = info.data;
    _isActivated = seasonalPassIAPActivation;
    IsCollectable = info.isCollectable;
    IsCollected = info.isCollected;
    Index = info.data->index;
    SeasonalName = std::move(seasonalName);
    ShowView();
    // The button needs an open, uncollected reward and, in the special lane, a bought pass. An
    // open special reward without the purchase therefore shows the lock and no button; after the
    // purchase the lock remains only while the stage is closed.
    claimButton->object.SetActive(CanBeClaimed() && !IsCollected && (!IsSpecial() || _isActivated));
    completedMark->SetActive(IsCollected);
    lockMark->SetActive(IsSpecial() && (!_isActivated || (!IsCollectable && !IsCollected)));
}

// The old view is destroyed first, since SetItem runs again at each opening and after a claim. A
// type without an icon is logged and leaves currentView null, which Claim tests for.
void SeasonalPassContentItem::ShowView() {
    if (currentView) Destroy(currentView->object);
    currentView = nullptr;
    if (!RewardIcon(_data->type)) {
        Log::Error("Not found boosterview. Type : {}", _data->type);
        Log::Error("Please first declare booster view!");
        return;
    }
    currentView = AddBoosterView(*viewPosition, Place::Fill(), _data->type, _data->amount);
}

// Changes the offer without rebuilding the view. Passing true does not force a button: a collected
// reward, or a special one without the purchase, ends at the early return. nonTween skips only the
// button's pop, not the lock animation of the special lane.
void SeasonalPassContentItem::SetCollectable(bool isCollectable, bool nonTween) {
    IsCollectable = isCollectable;
    const bool offered = CanBeClaimed() && (!IsSpecial() || _isActivated);
    claimButton->object.SetActive(offered);
    lockMark->SetActive(IsSpecial() && (!isCollectable || !_isActivated));
    if (!offered) return;
    if (IsSpecial()) {
        if (const auto panel = object.GetInParents<Canvas>())
            RewardAnimationManager::PlayAnimation("Lock", 0, panel->object, lockMark->Position());
    }
    if (nonTween) return;
    Object& button = claimButton->object;
    button.SetLocalScale(0);
    // The cell's punch waits until the button has grown to full size.
    Tweens::Scale(button, 1, kClaimPopSeconds).OwnedBy(*this).OnComplete([this] {
        Tweens::PunchScale(object, kCellPunch, kCellPunchSeconds, 1, 1);
    });
}

void SeasonalPassContentItem::Claim() {
    // Asks the manager for the purchase instead of trusting _isActivated, which is only as recent
    // as the last SetItem.
    if (!CanBeClaimed() || (IsSpecial() && !SeasonalPassManager::IsIAPActivation())) return;
    // A copy, because handlers of Collected may set this cell anew and replace _data while the
    // reward is still needed below.
    const SeasonalPassItemData reward = *_data;
    Collected(reward);
    // Draws the cell as no longer collectable and as collected, so a second tap fails the check at
    // the top.
    SetItem({reward, false, true}, SeasonalPassManager::IsIAPActivation(), SeasonalName);
    // Without a view there is no place for the flight to start; the claim itself has already been
    // reported.
    if (!currentView) return;
    if (const auto canvas = object.GetInParents<Canvas>())
        RewardAnimationManager::PlayAnimation(reward.type, reward.amount, canvas->object,
                                              currentView->Image->object.Position());
}

// Explains why a reward cannot be had. An open reward in a usable lane gets no notice, since its
// claim button serves it; a special one without the purchase is told to activate the pass, and
// also to unlock the stage if that is still closed.
void SeasonalPassContentItem::OnTapped() {
    UIManager::ClickFeedback();
    if (!_data) return;
    const std::string name = SeasonalName;
    if (!IsSpecial() || _isActivated) {
        if (IsCollected) return ShowEventToast(kAlreadyCollected, object);
        if (!IsCollectable) ShowEventToast(kRewardLocked, object);
        return;
    }
    if (IsCollected) return;
    // The text is chosen while running, so fmt::runtime is needed in place of a format checked at
    // compile time.
    ShowEventToast(fmt::format(fmt::runtime(IsCollectable ? kActivateToGet : kUnlockAndActivate), name),
                   object);
}

// Passes both cells' claims on as one event, so the screen subscribes once per row.
void SeasonalPassContentElement::Awake() {
    FreeItem->Collected.Subscribe(*this, [this](const SeasonalPassItemData& item) { ItemCollected(item); });
    SpecialItem->Collected.Subscribe(*this,
                                     [this](const SeasonalPassItemData& item) { ItemCollected(item); });
}

void SeasonalPassContentElement::SetElement(const SeasonalPassItemInfo& freeItemInfo,
                                            const SeasonalPassItemInfo& specialItemInfo, bool isCurrentIndex,
                                            bool seasonalPassIAPActivation, const std::string& seasonalName) {
    FreeItem->SetItem(freeItemInfo, seasonalPassIAPActivation, seasonalName);
    SpecialItem->SetItem(specialItemInfo, seasonalPassIAPActivation, seasonalName);
    // The number comes from the free reward; 0 hides the number and shows the star.
    Index = freeItemInfo.data ? freeItemInfo.data->index : 0;
    txtStage->SetNumber(Index);
    txtStage->object.SetActive(Index != 0);
    imgStar->SetActive(Index == 0);
    // The free reward alone decides whether the row looks open, as the special one also depends on
    // the purchase.
    const bool isOpen = freeItemInfo.isCollectable || freeItemInfo.isCollected;
    rowFill->object.SetActive(isOpen);
    rowFill->fillAmount = 1;
    SetLines(isCurrentIndex ? 1 : 0);
    numberField->sprite = isOpen ? collectedSprite : notCollectedSprite;
    IsCurrentIndex = isCurrentIndex;
    IsIAPActivation = seasonalPassIAPActivation;
}

void SeasonalPassContentElement::SetLines(float fill) {
    for (const Ref<Image>& line : currentStageLines) line->fillAmount = fill;
}

void SeasonalPassContentElement::SetCollectable(bool isCollectable, bool nonTween) {
    numberField->sprite = isCollectable ? collectedSprite : notCollectedSprite;
    rowFill->object.SetActive(isCollectable);
    FreeItem->SetCollectable(isCollectable, nonTween);
    SpecialItem->SetCollectable(isCollectable, nonTween);
}

// Closes the row, then lets its track fill while the lines of the current stage drain over the
// same half second. The rewards stay withheld at the end; the caller offers them with
// SetCollectable.
Task<> SeasonalPassContentElement::DeSelectAnimation() {
    numberField->sprite = notCollectedSprite;
    FreeItem->SetCollectable(false, false);
    SpecialItem->SetCollectable(false, false);
    rowFill->object.SetActive(true);
    rowFill->fillAmount = 0;
    for (const Ref<Image>& line : currentStageLines) {
        line->fillAmount = 1;
        Tweens::Fill(line, 0, kLineSeconds).Easing(Ease::InSine);
    }
    co_await Tweens::Fill(rowFill, 1, kLineSeconds).OwnedBy(*this).OnUpdate([this] {
        // The number's sprite changes once, when the track is half full; the second test avoids
        // setting it again at each later update.
        if (rowFill->fillAmount >= 0.5f && numberField->sprite != collectedSprite)
            numberField->sprite = collectedSprite;
    });
}

Task<> SeasonalPassContentElement::SelectAnimation() {
    for (const Ref<Image>& line : currentStageLines) {
        line->fillAmount = 0;
        Tweens::Fill(line, 1, kLineSeconds).Easing(Ease::InSine);
    }
    // Waits by time and not on a tween, as there may be several lines or none.
    co_await Seconds(kLineSeconds);
}

void SeasonalPassContentElement::Select() {
    SetLines(1);
}

// Reaches the end state of DeSelectAnimation at once: track full, lines empty, rewards withheld.
void SeasonalPassContentElement::DeSelect() {
    FreeItem->SetCollectable(false, false);
    SpecialItem->SetCollectable(false, false);
    rowFill->object.SetActive(true);
    rowFill->fillAmount = 1;
    SetLines(0);
    numberField->sprite = collectedSprite;
}

void SeasonalPassContentElement::OnStageTapped() {
    UIManager::ClickFeedback();
    // Stage 0 never counts as locked. A later one is open if its free reward has been collected or
    // can be.
    if (Index == 0 || Contains(Player().freeSeasonalPassCollectedIndexes, Index) || FreeItem->IsCollectable)
        return;
    ShowEventToast(kStageLocked, numberField->object);
}

}  // namespace Systems
