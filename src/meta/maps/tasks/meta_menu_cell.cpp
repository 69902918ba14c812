/*
 * Shows one task and handles its purchase. A tap is reported, then checked against the player's
 * stars: enough of them record the building, take the price, save and start the star animation,
 * while too few lead to the budget popup. An exception on the way ends in AbandonBuild, with the
 * price taken only if the task was recorded.
 */
#include "meta/maps/tasks/meta_menu_cell.h"

#include "core/record/save_manager.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/tasks/meta_item_builder.h"
#include "meta/maps/tasks/meta_menu_manager.h"
#include "meta/maps/tasks/meta_menu_star.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

void ReportOutcome(const MetaItem& item, int cost, bool completed, const std::string& error) {
    AnalyticsManager::TaskItemAfterBuildEvent(item.itemID, MetaDataManager::GetCurrentMapID(),
                                              MetaDataManager::GetCurrentMapAddress(), cost, completed,
                                              error);
}

}  // namespace

void MetaMenuCell::SetCell(MetaMenuCellData cellData) {
    _cellData = std::move(cellData);
    SetAppearance();
    SetFunctionality();
}

void MetaMenuCell::SetAppearance() {
    itemImage->sprite = _cellData.Item->GetItemSprite();
    itemName->SetText(_cellData.Text);
    itemCost->SetNumber(_cellData.Cost);
}

void MetaMenuCell::SetFunctionality() {
    // A second SetCell would otherwise leave two handlers on the button.
    itemButton->onClick.Clear();
    itemButton->onClick.Subscribe(*this, &MetaMenuCell::OnClicked);
}

void MetaMenuCell::OnClicked() {
    // One purchase at a time: taps on any cell are ignored until the bought one is ticked off or
    // abandoned.
    if (MetaMenuManager::BuildingCell) return;
    const auto& [idx, item, text, cost] = _cellData;
    AnalyticsManager::TaskItemRequestBuildEvent(item->itemID, MetaDataManager::GetCurrentMapID(),
                                                MetaDataManager::GetCurrentMapAddress(), cost);
    Player().star >= cost ? SuccessfulBuildButton(*item, idx, cost) : UnsuccessfulBuildButton(*item, cost);
}

void MetaMenuCell::SuccessfulBuildButton(MetaItem& item, int idx, int cost) {
    const int tasksBefore = Player().completedTaskCount;
    bool isPaid = false;
    const auto payIfRecorded = [&] {
        // Takes the price once, and only if the count changed. With 5 stars and a cost of 2, a
        // throw before the count changes leaves 5; a throw after payment leaves 3, since isPaid
        // stops the second call.
        if (Player().completedTaskCount != tasksBefore && !std::exchange(isPaid, true)) Player().star -= cost;
    };
    try {
        // Set first, so that a menu rebuild from here on spares this cell.
        MetaMenuManager::BuildingCell = this;
        MetaMenuManager::Instance()->OnBuyActionSucceeded();
        MetaDataManager::ActivateBuilding(idx);
        payIfRecorded();
        SaveManager::SaveGameState();
        // Set before the state changes, as the build that follows reads it.
        MetaItemBuilder::metaItem = item;
        MetaItemUIObserver::UpdateMetaItemUIState(MetaItemUIState::MenuStar);
        MetaMenuStarManager::Instance()->SpawnStars(cost);
        ReportOutcome(item, cost, true, "");
    } catch (const std::exception& error) {
        payIfRecorded();
        SaveManager::SaveGameState();
        ReportOutcome(item, cost, false, error.what());
        AnalyticsManager::LogError(
            fmt::format("Exception during item build. Map:{} MetaItem-ID:{}.Error: {}  ",
                        MetaDataManager::GetCurrentMapAddress(), item.itemID, error.what()));
        MetaMenuManager::Instance()->AbandonBuild();
    }
}

void MetaMenuCell::UnsuccessfulBuildButton(const MetaItem& item, int cost) {
    MetaMenuManager::Instance()->NotEnoughBudgetAction();
    ReportOutcome(item, cost, false, "not_enough_star");
}

}  // namespace Systems
