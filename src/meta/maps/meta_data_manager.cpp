/*
 * Moves the player's progression through items, batches and maps, and answers questions about it
 * from the configured tables. Building an item may complete a batch or the map through the
 * listeners of OnMetaItemBuilt, and GetNewArea then moves on to the next map. These steps change
 * the record before they raise their closing event, so a listener finds the new state.
 */
#include "meta/maps/meta_data_manager.h"

#include "core/common/collections.h"
#include "engine/base/strings.h"
#include "meta/maps/meta_map_spawner.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

void MetaDataManager::UpdateMetaProgression(MetaProgression newProgression) {
    // The new record must be in place first, as the current map's ID is read from it. The static
    // `nextMapID` is not part of what was replaced and is cleared separately.
    metaProgression() = std::move(newProgression);
    metaProgression().CompleteMapUntil(GetCurrentMapID());
    MetaProgression::nextMapID = -1;
}

const MetaMapInfo& MetaDataManager::Map(int id) {
    // Static, so that the reference stays valid after the call.
    static const MetaMapInfo kNone;
    const auto found = MetaMapDict.find(id);
    return found == MetaMapDict.end() ? kNone : found->second;
}

std::string MetaDataManager::GetCurrentMapAddress() {
    return ToLower(Map(GetCurrentMapID()).Address);
}

std::string MetaDataManager::GetPrevMapAddress() {
    return ToLower(Map(MetaProgression::prevMapID).Address);
}

std::string MetaDataManager::GetNextMapAddress() {
    return ToLower(Map(metaProgression().GetNextMapID()).Address);
}

std::string MetaDataManager::GetCurrentMapBatchID() {
    return fmt::format("m{}b{}", GetCurrentMapID(), GetCurrentBatchIdx());
}

std::string MetaDataManager::GetItemID(int map, int batch, int item) {
    // Map 2, batch 0, item 3 gives "m2b0i3", the form in which MetaItemDict must have its keys.
    return fmt::format("m{}b{}i{}", map, batch, item);
}

std::map<int, MetaItemInfo> MetaDataManager::GetPurchasableItemInfos(const MetaMap& metaMap) {
    std::map<int, MetaItemInfo> infos;
    // The placed map sets the number of items, the table their price. An item without a row in the
    // table is left out and cannot be bought.
    for (int i = 0; i < metaMap.GetCurrentBatchSize(); i++) {
        const auto info = MetaItemDict.find(GetItemID(GetCurrentMapID(), GetCurrentBatchIdx(), i));
        if (info != MetaItemDict.end() && !Contains(GetActivatedBuildings(), i)) infos[i] = info->second;
    }
    return infos;
}

bool MetaDataManager::CheckMetaItemPurchasable() {
    const Ref<MetaMap> map = MetaMapSpawner::SpawnedMetaMap;
    // Without a placed map the answer is false. One affordable item is enough.
    return map && std::ranges::any_of(GetPurchasableItemInfos(*map),
                                      [](const auto& item) { return Player().star >= item.second.Cost; });
}

void MetaDataManager::ActivateBuilding(int value) {
    // Stored before the event, because the map compares the length of this list with its batch.
    // When the event returns, the list may already be empty again.
    GetActivatedBuildings().push_back(value);
    Player().completedTaskCount++;
    OnMetaItemBuilt();
}

void MetaDataManager::CompleteBatch() {
    metaProgression().currentBatchIndex++;
    GetActivatedBuildings().clear();
    OnMetaBatchCompleted();
}

void MetaDataManager::CompleteMap() {
    // Copies, not references, so the closing event still carries the addresses found here,
    // whatever the listeners before it do.
    const MetaMapInfo current = Map(GetCurrentMapID());
    AnalyticsManager::CompleteCurrentMap(GetCurrentMapID(), current.Name);
    const MetaMapInfo next = Map(metaProgression().GetNextMapID());
    // Indices count from 0, so in a table of 5 maps an index of 5 lies past the end. A next map
    // with the current one's index also means that there is nowhere to go.
    const bool wasLast = next.Index == current.Index || next.Index >= std::ssize(MetaMapDict);
    if (wasLast) {
        Player().isMetaMapsConsumed = true;
        OnMetaMapConsumed();
    }
    OnMetaMapCompleted(current.Address, wasLast ? std::nullopt : std::optional(next.Address));
}

void MetaDataManager::GetNewArea() {
    const int id = metaProgression().SetToNextMap();
    metaProgression().currentBatchIndex = 0;
    // The indices belong to the old map and would show buildings of the new one as built.
    GetActivatedBuildings().clear();
    Player().isMetaMapsConsumed = false;
    AnalyticsManager::EnterNewMap(id, Map(id).Name);
    OnNewAreaRequested();
}

}  // namespace Systems
