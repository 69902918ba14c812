/*
 * Draws the pass screen each time it is enabled and plays what changed since it was last shown.
 * SetPanel fills the rows from the season and the player record, then compares PrevCurrentIndex
 * with CurrentIndex to choose between filling the key bar and playing an opened stage. The bar's
 * animations share _fillSequence, so each kills the one before it. Claims travel from a cell
 * through its row to the manager, and closing the screen hands purchased rewards to the claim
 * panel.
 */
#include "events/seasonal_pass/seasonal_pass_panel.h"

#include <cmath>

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "economy/rewards/reward_animation_panel.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

using Manager = SeasonalPassManager;

constexpr float kKeyFillDelay = 0.75f;
constexpr float kKeyFillSeconds = 1;
constexpr float kStageFillSeconds = 0.5f;
constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.125f;
constexpr float kScrollSeconds = 1;
constexpr float kScrollMargin = 0.025f;

// Gives the bar's share, held within 0 and 1: 3 keys of 4 give 0.75, 12 of 10 give 1. A threshold
// of 0 gives an empty bar instead of a division by zero.
float FillOf(float keys, int threshold) {
    return threshold > 0 ? std::clamp(keys / float(threshold), 0.0f, 1.0f) : 0;
}

// In this state keys count toward a bank deposit and no longer toward a stage.
bool IsDoneAndBought() {
    return Manager::IsDone() && Manager::IsIAPActivation();
}

// Takes the first reward of the wanted lane. A stage without one yields an info with no data, on
// which the cell hides itself.
SeasonalPassItemInfo InfoOf(const SeasonalPassListItemData& stage, bool isSpecial) {
    const auto found = std::ranges::find(stage.itemDatas, isSpecial, &SeasonalPassItemData::isSpecial);
    if (found == stage.itemDatas.end()) return {};
    return {*found, Manager::ItemIsCollectable(*found), Manager::ItemIsCollected(*found)};
}

}  // namespace

// Without a manager _manager stays null, and OnEnable and OnDisable test for that; the other uses
// of it are reached only after one was found.
void SeasonalPassPanel::Awake() {
    _manager = Manager::Instance();
    if (!_manager) return Log::Error("SeasonalPassManager not initialized.!! Please check it!!");
    _manager->BonusBankGainCoins.Subscribe(*this, &SeasonalPassPanel::BonusBankAnimation);
}

void SeasonalPassPanel::OnEnable() {
    if (_manager && Manager::seasonalPassData) SetPanel(*Manager::seasonalPassData);
}

// Turns a stage into a valid row index. With 30 stages an index of 30, a pass that is done,
// becomes 29; a season without stages gives 0.
int SeasonalPassPanel::Clamped(int stage) const {
    return std::clamp(stage, 0, std::max(0, _data->StageCount() - 1));
}

void SeasonalPassPanel::SetPanel(const SeasonalPassData& data) {
    _data = data;
    txtDuration->SetText(Manager::GetDuration());
    // The bar starts from the stage last shown, not from the one now open, so that StageAnimation
    // can first fill up the old threshold.
    const int threshold = Manager::GetThreshold(Clamped(_manager->PrevCurrentIndex));
    const PlayerDataState& state = Player();
    ShowKeys(state.seasonalPassKey, threshold);
    txtStageNumber->SetNumber(state.seasonalPassIndex);
    FillNameLabels(nameLabels, data.name);

    for (int stage = 0; stage < data.StageCount(); ++stage) {
        const SeasonalPassListItemData& items = data.items[stage];
        SeasonalPassContentElement& row = RowOf(stage);
        row.SetElement(InfoOf(items, false), InfoOf(items, true), stage == _manager->PrevCurrentIndex,
                       state.seasonalPassIAPActivation, data.name);
        // Rows are kept between openings while SetPanel runs at each one. Without dropping the
        // earlier subscription a single claim would reach the manager several times.
        row.ItemCollected.Unsubscribe(*this);
        row.ItemCollected.Subscribe(*this, &SeasonalPassPanel::OnItemCollected);
        // An index beyond the last stage matches no row here, and CurrentIndex then keeps the
        // value it had.
        if (stage == state.seasonalPassIndex) _manager->CurrentIndex = stage;
    }
    bonusBank->UpdateAllStates();
    // Rows made in the loop are added to the list later than the bank, so it has to be moved
    // behind them again.
    bonusBank->object.SetAsLastSibling();

    // No newly opened stage to show: at most the bar fills. IsKeyGained is cleared in both
    // branches, so the same key is not played again at the next opening.
    if (_manager->PrevCurrentIndex == _manager->CurrentIndex || _manager->CurrentIndex == data.StageCount()) {
        if (_manager->IsKeyGained) {
            KeyFill(state.seasonalPassKey, IsDoneAndBought() ? Manager::BONUS_BANK_KEYS : threshold);
            _manager->IsKeyGained = false;
        }
        ScrollToCurrentIndex();
    } else {
        StageAnimation();
        _manager->IsKeyGained = false;
    }
    activateButtonParent->SetActive(!state.seasonalPassIAPActivation);
    activatedBadge->SetActive(state.seasonalPassIAPActivation);
    // Text and bar switch from the stage's threshold to the bank's 10 keys; a count of 13 would
    // read 10/10.
    if (IsDoneAndBought())
        ShowKeys(std::clamp(state.seasonalPassKey, 0, Manager::BONUS_BANK_KEYS), Manager::BONUS_BANK_KEYS);
}

SeasonalPassContentElement& SeasonalPassPanel::RowOf(int stage) {
    // Adds at most one row per call, so stages have to be asked for in ascending order from 0.
    if (stage >= std::ssize(rows))
        rows.push_back(Instantiate<SeasonalPassContentElement>(rowTemplate, *rowsParent));
    return *rows[stage];
}

// Never less than none: the key that opened a stage leaves the count from before it at -1.
void SeasonalPassPanel::ShowKeys(int keys, int threshold) {
    keys = std::max(keys, 0);
    txtKeyCount->SetText("{0}/{1}", keys, threshold);
    imgKeyFill->fillAmount = FillOf(float(keys), threshold);
}

void SeasonalPassPanel::CountWithBar(int threshold) {
    txtKeyCount->SetText("{0}/{1}", int(std::ceil(imgKeyFill->fillAmount * float(threshold))), threshold);
}

// Runs from the count last shown to the present one. With 2 keys before, 5 now and a threshold of
// 10, the bar waits at 0.2 for 0.75 seconds, then fills to 0.5 within a second while the text
// climbs to 5/10.
void SeasonalPassPanel::KeyFill(int keys, int threshold) {
    _fillSequence.Kill();
    const int before = std::max(_manager->PrevKeyCount, 0);
    ShowKeys(std::min(keys, before), threshold);
    txtKeyCount->SetText("{0}/{1}", before, threshold);
    const Tween fill = Tweens::Fill(imgKeyFill, FillOf(float(keys), threshold), kKeyFillSeconds)
                           .OwnedBy(*this)
                           .OnUpdate([=, this] { CountWithBar(threshold); });
    _fillSequence = Tweens::Sequence(*this).Wait(kKeyFillDelay).Append(fill).Call([] {
        SoundManager::PlaySound("pass_key", 0.3f);
    });
}

// Fills the bar for the old stage, then shows the new threshold, and only then moves the marking
// from the old row to the new one. The record already counts the stage as open, so the old row is
// first put back to closed and offers its rewards at the end.
Task<> SeasonalPassPanel::StageAnimation() {
    _fillSequence.Kill();
    const int opened = Clamped(_manager->PrevCurrentIndex);
    rows[opened]->SetCollectable(false, false);
    const int threshold = Manager::GetThreshold(opened);
    _fillSequence = Tweens::Fill(imgKeyFill, 1, kStageFillSeconds).OwnedBy(*this).OnUpdate([=, this] {
        CountWithBar(threshold);
    });
    co_await _fillSequence;
    SoundManager::PlaySound("pass_stage", 0.3f);
    ShowKeys(Player().seasonalPassKey, Manager::GetThreshold(_manager->CurrentIndex));
    co_await PunchCounters();
    ScrollToCurrentIndex();
    co_await rows[opened]->DeSelectAnimation();
    co_await rows[Clamped(_manager->CurrentIndex)]->SelectAnimation();
    rows[opened]->SetCollectable(true, false);
    // Until this line another SetPanel would choose the stage animation again; afterwards the
    // indexes agree and only keys are played.
    _manager->PrevCurrentIndex = _manager->CurrentIndex;
}

// Runs on the manager's BonusBankGainCoins. The bar first fills to 10/10, then drops to the keys
// that the record holds by then.
Task<> SeasonalPassPanel::BonusBankAnimation() {
    _fillSequence.Kill();
    _fillSequence = Tweens::Fill(imgKeyFill, 1, kStageFillSeconds).OwnedBy(*this).OnUpdate([this] {
        CountWithBar(Manager::BONUS_BANK_KEYS);
    });
    co_await _fillSequence;
    SoundManager::PlaySound("pass_bank", 0.3f);
    ShowKeys(Player().seasonalPassKey, Manager::BONUS_BANK_KEYS);
    co_await PunchCounters();
    ScrollToCurrentIndex();
}

// Both scales are reset first, since a punch that starts on an unfinished one would build on its
// leftover size. The two punches last equally long, so awaiting the returned one covers both.
Tween SeasonalPassPanel::PunchCounters() {
    for (const Ref<Object>& particle : particles) particle->SetActive(true);
    txtKeyCount->object.SetLocalScale(1);
    Tweens::Rewind(*imgStageNumber);
    Tweens::PunchScale(txtKeyCount->object, kPunch, kPunchSeconds, 1, 1);
    return Tweens::PunchScale(imgStageNumber, kPunch, kPunchSeconds, 1, 1);
}

void SeasonalPassPanel::ScrollToCurrentIndex() {
    if (!_data) return;
    const int current = _manager->CurrentIndex;
    if (current < SCROLL_FROM_STAGE) return scroll->SetNormalizedPosition(1);
    _scrollSequence.Kill();
    // Position 1 is the top and 0 the end, where the bank stands. Stage 6 of 30 gives 1 - 0.2 +
    // 0.025 = 0.825; the margin keeps the view slightly above the row.
    const float target =
        Manager::IsDone()
            ? 0
            : std::clamp(1 - float(current) / float(_data->StageCount()) + kScrollMargin, 0.0f, 1.0f);
    _scrollSequence = Tweens::Value(*this, scroll->NormalizedPosition(), target, kScrollSeconds,
                                    [this](float at) { scroll->SetNormalizedPosition(at); });
}

// CollectItem does not check the reward itself; the cell's Claim has done so before raising the
// event.
void SeasonalPassPanel::OnItemCollected(const SeasonalPassItemData& item) {
    _manager->CollectItem(item);
    _manager->CollectableItemChanged();
}

void SeasonalPassPanel::OnBtnCloseClicked() {
    UIManager::ClickFeedback();
    UIManager::Instance()->ExitPopUp(object);
}

void SeasonalPassPanel::OnBtnInfoClicked() {
    UIManager::ClickFeedback();
    infoPanel->Activate();
}

void SeasonalPassPanel::OnBtnActivateClicked() {
    AnalyticsManager::PressSeasonalPassActivateButton();
    UIManager::ClickFeedback();
    OpenActivatePanel();
}

void SeasonalPassPanel::OnBtnPassIconClicked() {
    if (Player().seasonalPassIAPActivation) return;
    UIManager::ClickFeedback();
    OpenActivatePanel();
}

void SeasonalPassPanel::OpenActivatePanel() {
    activatePanel->SetSeasonalName(Manager::GetSeasonalName());
    // Reuses the text set by SetPanel, so both panels show the same remaining time.
    activatePanel->SetDuration(txtDuration->GetText());
    UIManager::GetObject(activatePanel->object);
}

// What the purchase paid goes to the claim panel, which opens once the popup of the purchase has closed.
void SeasonalPassPanel::OnDisable() {
    if (!_manager) return;
    const auto claim = RewardAnimationPanel::Instance();
    if (!claim) return Log::Error("RewardAnimationPanel not initialized please check it!!");
    if (_manager->CollectedSeasonalPassItemDatas.empty()) return;
    std::vector<RewardContent> rewards;
    for (const SeasonalPassItemData& item : _manager->CollectedSeasonalPassItemDatas)
        rewards.push_back({ToLower(item.type), item.amount});
    claim->SetSeasonalPassRewards(Manager::GetSeasonalName(), rewards);
    claim->ActivatePanelAfterPurchase(object);
    // Emptied only after the hand-over, so the next closing does not show these rewards again; if
    // the claim panel is missing, they stay for a later one.
    _manager->CollectedSeasonalPassItemDatas.clear();
}

}  // namespace Systems
