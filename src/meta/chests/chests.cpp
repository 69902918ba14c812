/*
 * Runs a chest from its filling bar to its opened rewards. OpenChest claims the current step,
 * starts the reveal and moves to the next; the claim button of the reveal then leads to
 * AfterChestClaimAction. The derived chests supply the saved cursor, the report and what follows
 * the rewards.
 */
#include "meta/chests/chests.h"

#include "core/panels/base_canvas.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr int kRewardsFlyMs = 1000;
constexpr float kMapCompleteDelay = 1;

}  // namespace

void Chest::OpenChest() {
    const Ref<ChestOpenAnimation> reveal = ChestOpenAnimation::Instance();
    Claim();
    reveal->ClaimButtonClicked.Subscribe(*this, &Chest::AfterChestClaimAction);
    // The index and the rewards belong to the step being paid, so both are used before GetNext
    // moves the chest on.
    ReportClaim(Info().currentIndex);
    reveal->AnimateChest(CurrentProgressionRewarderItem().rewards, chestObject);
    GetNext();
    UpdateChestStatus();
}

Task<> Chest::AfterChestClaimAction() {
    // The reveal is shared by the chests, so a handler left subscribed would also answer the next
    // chest's claim.
    ChestOpenAnimation::Instance()->ClaimButtonClicked.Unsubscribe(*this);
    {
        // The inner scope releases this hold once the rewards have flown, before the completion
        // hook runs.
        const BlockerHold still = UIManager::HoldBlocker();
        co_await Delay(kRewardsFlyMs);
    }
    OnChestRewardsAnimationCompleted();
}

void EventChest::Awake() {
    Chest::Awake();
    fillUpdater->OnFillDone.Subscribe(*this, &EventChest::UpdateChestStatus);
    // One button has two uses: it opens a ready chest, and otherwise shows the panel that tells
    // what is missing.
    chestButton->Wire(
        *this, [](EventChest& chest) { chest.IsAutoOpen() ? chest.OpenChest() : chest.OpenChestPanel(); });
}

AnimationFillData EventChest::GetFillData() const {
    return {fillMin, fillMax, GetPrevThreshold(), CurrentProgressionRewarderItem().threshold};
}

void EventChest::ShowProgress(Image& fill, Text& text) const {
    const AnimationFillData range = GetFillData();
    fill.fillAmount = range.FillAt(GetCurrentProgression());
    // With 12 gained and a threshold of 20 it reads "12/20"; once every step is consumed it reads
    // "MAX".
    text.SetText(CheckConsumed() ? "MAX" : fmt::format("{}/{}", GetCurrentProgression(), range.curThreshold));
}

void EventChest::UpdateChestStatus() {
    const bool isReady = IsAutoOpen();
    ShowProgress(*progressFill, *progressText);
    // Has to follow ShowProgress, which has just written the count into the same text.
    if (isReady) progressText->SetText("OPEN");
    ribbonImage->sprite = isReady ? openRibbonSprite : loadingRibbonSprite;
    chestAnimator->SetBool("isChestReady", isReady);
}

void EventChest::OpenChestPanel() {
    Instantiate(chestPanel, BaseCanvas::Instance()->object);
}

// Returned by reference, so moving the cursor changes the player's record directly.
int& LevelChest::SavedCursor() const {
    return Player().levelChest;
}

void LevelChest::ReportClaim(int index) const {
    AnalyticsManager::ClaimLevelChest(index);
}

int& StarChest::SavedCursor() const {
    return Player().starChest;
}

void StarChest::ReportClaim(int index) const {
    AnalyticsManager::ClaimStarChest(index);
}

int& TaskChest::SavedCursor() const {
    return Player().taskChest;
}

void TaskChest::ReportClaim(int index) const {
    AnalyticsManager::ClaimTaskChest(index);
}

// The celebration of the map holds the blocker from its start.
void TaskChest::OnChestRewardsAnimationCompleted() {
    // Capturing the hold keeps it alive with the callback, so the blocker also covers the delay
    // before the panel appears.
    After(*this, kMapCompleteDelay, [this, still = UIManager::HoldBlocker()] {
        Instantiate(metaCompletePanel, *metaCompletePanelParent);
    });
}

bool MenuStarterChestManager::CheckChests() {
    return StarChest::Instance()->IsAutoOpen() || LevelChest::Instance()->IsAutoOpen();
}

// Opens at most one chest per call, with stars first. If both are ready, the level chest waits for
// a call that finds the star chest no longer ready.
void MenuStarterChestManager::OpenCurrentChest() {
    if (StarChest::Instance()->IsAutoOpen()) {
        StarChest::Instance()->OpenChest();
    } else if (LevelChest::Instance()->IsAutoOpen()) {
        LevelChest::Instance()->OpenChest();
    }
}

}  // namespace Systems
