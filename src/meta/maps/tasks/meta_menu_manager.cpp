/*
 * Fills the task menu with cells for the items that can be bought, and follows a purchase to its
 * end. Placing a map rebuilds cells and bar; a purchase sets BuildingCell, which survives rebuilds
 * until EnterMenu reopens the menu and TickOff animates it away. A completed batch only sets a
 * flag, and the new cells come when the menu closes. Opening and closing also mark the session
 * that is reported to analytics, where a closing by the build flow does not count.
 */
#include "meta/maps/tasks/meta_menu_manager.h"

#include "core/panels/ui_manager.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/meta_map_spawner.h"
#include "meta/maps/tasks/meta_item_builder.h"
#include "meta/maps/tasks/meta_menu.h"
#include "meta/maps/tasks/meta_menu_star.h"
#include "platform/device/clock.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

// Ticking a cell off, in seconds.
constexpr float kFillSeconds = 0.3f;
constexpr float kTickSeconds = 0.3f;
// Counted from the start of the tick's scaling, so the sound comes 0.3 + 0.2 = 0.5 s into the
// sequence.
constexpr float kTickLandsAt = 0.2f;
// Includes the scaling: after 0.3 s of it, a wait of 0.2 s remains.
constexpr float kTickShownSeconds = 0.5f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kCollapseSeconds = 0.3f;
constexpr float kTickStartScale = 1.7f;
constexpr float kTickVolume = 0.5f;

}  // namespace

void MetaMenuManager::Awake() {
    MetaMapSpawner::OnMetaMapSpawned.Subscribe(*this, [this] {
        SetMenu();
        SetFillBar();
    });
    MetaDataManager::OnMetaBatchCompleted.Subscribe(*this, [this] { _isBatchUpdated = true; });
    MetaDataManager::OnMetaMapCompleted.Subscribe(*this, SendSessionInfo);
    MetaMenu::OnMetaMenuEnabled.Subscribe(*this, OnMenuEnabled);
    MetaMenu::OnMetaMenuDisabled.Subscribe(*this, &MetaMenuManager::OnMenuDisabled);
    MetaMenuStar::OnStarAnimated.Subscribe(
        *this, [this] { _chestParticleInstances.push_back(Instantiate(chestParticle, *chestTransform)); });
}

void MetaMenuManager::EnterMenu() {
    const Ref<UIManager> ui = UIManager::Instance();
    ui->Open(*metaMenu);
    ui->GetIndicatorWithPopup(*starBar);
    if (BuildingCell) TickOff(*BuildingCell);
}

void MetaMenuManager::ExitMenu() {
    UIManager::Instance()->ExitPopUpView();
}

void MetaMenuManager::OnBuyActionSucceeded() {
    analyticsBuildCount++;
    MetaItemBuySuccessfull();
}

void MetaMenuManager::NotEnoughBudgetAction() {
    UIManager::ExitObject(metaMenu->object);
    UIManager::Instance()->Open(*notEnoughBudgetPopup);
}

void MetaMenuManager::AbandonBuild() {
    // Cleared first, so that SetMenu destroys the bought cell too.
    BuildingCell = nullptr;
    SetMenu();
    SetFillBar();
    MetaMapSpawner::SpawnedMetaMap->GenerateMap();
    MetaItemUIObserver::UpdateMetaItemUIState(MetaItemUIState::Idle);
    MetaItemBuilder::MetaBuildCompleted();
}

void MetaMenuManager::SetMenu() {
    // The cell that was just bought stays until it has been ticked off.
    for (const Ref<MetaMenuCell>& cell : std::exchange(_metaMenuCells, {})) {
        // The spared cell leaves _metaMenuCells too, so RemoveMetaMenuCell later finds nothing to
        // erase and just destroys it.
        if (cell != BuildingCell) Destroy(cell->object);
    }
    std::ranges::sort(MetaDataManager::GetActivatedBuildings());
    const MetaMap& map = *MetaMapSpawner::SpawnedMetaMap;
    for (const auto& [i, info] : MetaDataManager::GetPurchasableItemInfos(map)) {
        auto& cell = Instantiate<MetaMenuCell>(metaMenuCell, *metaMenuCellParent);
        cell.SetCell({i, map.GetMetaItemFromCurrentBatch(i), info.Text, info.Cost});
        _metaMenuCells.push_back(cell);
    }
}

void MetaMenuManager::SetFillBar() {
    chestFillImage->fillAmount = MetaMapSpawner::SpawnedMetaMap->BuiltShare();
    chestFillText->SetText(MetaMapSpawner::SpawnedMetaMap->BuiltText());
}

Tween MetaMenuManager::AnimateFillBar() {
    return Tweens::Fill(chestFillImage, MetaMapSpawner::SpawnedMetaMap->BuiltShare(), kFillSeconds);
}

// One sequence, because it has to finish also when the menu is closed meanwhile. It holds the blocker, and
// lets it go at its end or with the cell.
void MetaMenuManager::TickOff(MetaMenuCell& cell) {
    // Fill 0.3, tick 0.3, wait 0.2, fade 0.25 and collapse 0.3 add up to 1.35 s, longer than the
    // 1.25 s for which a completed map's menu stays open.
    cell.checkMarkTransform->SetLocalScale(kTickStartScale);
    Tweens::Sequence(cell)
        .OwnedBy(*this)
        .Append(AnimateFillBar())
        .Call([this, &cell] {
            // The text changes only now, when the bar has reached its new length.
            SetFillBar();
            cell.costGroup->SetActive(false);
            cell.checkMarkTransform->SetActive(true);
        })
        .Append(Tweens::Scale(cell.checkMarkTransform, 1, kTickSeconds).Easing(Ease::OutBack))
        .CallAt(kFillSeconds + kTickLandsAt,
                [this, &cell] {
                    SoundManager::PlaySound(metaCompleteAudio, kTickVolume);
                    Instantiate(cell.checkmarkParticle, metaMenu->object, cell.particleParent->Position());
                })
        .Wait(kTickShownSeconds - kTickSeconds)
        .Append(Tweens::Fade(cell.canvasGroup, 0, kFadeSeconds))
        .Append(Tweens::MinSize(cell.layoutElement, {cell.object.Size().x, 0}, kCollapseSeconds))
        .Call([this, &cell, still = UIManager::HoldBlocker()]() mutable {
            // Input is let go last, when the cell is gone and BuildingCell no longer refuses taps.
            RemoveMetaMenuCell(cell);
            BuildingCell = nullptr;
            still.Release();
        });
}

void MetaMenuManager::RemoveMetaMenuCell(MetaMenuCell& cell) {
    std::erase(_metaMenuCells, Ref<MetaMenuCell>(cell));
    Destroy(cell.object);
}

void MetaMenuManager::CleanChestParticles() {
    for (const Ref<Object>& particle : std::exchange(_chestParticleInstances, {})) Destroy(particle);
}

void MetaMenuManager::OnMenuEnabled() {
    IsAutoDisabled = false;
    metaMenuEnterTime = Clock::Now();
    // The menu reopened by the build flow continues the player's visit: a first purchase makes the
    // count 1, and the reopening for its tick keeps it there.
    if (!BuildingCell) analyticsBuildCount = 0;
    analyticsStartingMap = MetaDataManager::GetCurrentMapID();
}

void MetaMenuManager::OnMenuDisabled() {
    // On teardown no new cells or reports are made.
    if (object.IsDoomed()) return;
    if (std::exchange(_isBatchUpdated, false)) SetMenu();
    CleanChestParticles();
    // Read after the rebuild, which a closing by the build flow needs as well.
    if (IsAutoDisabled) return;
    // Analytics must not break the closing of the menu, so a failure is logged and ends here.
    try {
        SendSessionInfo();
    } catch (const std::exception& error) {
        AnalyticsManager::LogError("SentCloseMetaPopupEvent error.", error);
    }
}

void MetaMenuManager::SendSessionInfo() {
    // Whole seconds, cut off: 12.9 becomes 12.
    const auto seconds = static_cast<float>(std::trunc((Clock::Now() - metaMenuEnterTime).TotalSeconds()));
    AnalyticsManager::MetaPopupSessionInfo(seconds, analyticsBuildCount, analyticsStartingMap,
                                           MetaDataManager::GetCurrentMapID(),
                                           MetaDataManager::GetCurrentMapAddress());
}

}  // namespace Systems
