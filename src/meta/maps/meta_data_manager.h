// The row of maps that stars build: the configured tables, and the steps by which the player's progression
// moves through them. Nothing here saves the record.
#pragma once

#include <map>
#include <optional>

#include "core/record/player_data_state.h"
#include "engine/async/event.h"

namespace Systems {

class MetaMap;

struct MetaItemInfo {
    std::string Text;
    int Cost = 0;  // In stars.
    JSON_FIELDS(Text, Cost)
};

struct MetaMapInfo {
    int Index = 0;  // Its place in the order of play, which need not be its ID.
    std::string Address;
    std::string Name;  // For analytics.
    std::string Header;
    JSON_FIELDS(Index, Address, Name, Header)
};

class MetaDataManager {
public:
    static inline std::map<std::string, MetaItemInfo> MetaItemDict;  // By GetItemID.
    static inline std::map<int, MetaMapInfo> MetaMapDict;            // By map ID.

    static inline Event<> OnMetaItemBuilt;
    static inline Event<> OnMetaBatchCompleted;
    // With the address of the completed map, and of the next one if there is any.
    static inline Event<std::string, std::optional<std::string>> OnMetaMapCompleted;
    static inline Event<> OnMetaMapConsumed;
    static inline Event<> OnNewAreaRequested;

    static MetaProgression& metaProgression() { return Player().metaProgression; }
    // For a record that was adopted or reset.
    static void UpdateMetaProgression(MetaProgression newProgression);

    static const MetaMapInfo& Map(int id);  // An empty record for an ID that the table lacks.
    static int GetCurrentMapID() { return metaProgression().currentMapID; }
    static int GetCurrentMapIndex() { return Map(GetCurrentMapID()).Index; }
    static int GetCurrentBatchIdx() { return metaProgression().currentBatchIndex; }
    static std::vector<int>& GetActivatedBuildings() { return metaProgression().activatedBuildings; }

    // These three are in lower case.
    static std::string GetCurrentMapAddress();
    static std::string GetPrevMapAddress();
    static std::string GetNextMapAddress();
    static std::string GetMetaMapNameFromID(int ID) { return Map(ID).Address; }

    static std::string GetCurrentMapBatchID();
    static std::string GetItemID(int map, int batch, int item);
    // The configured items of the current batch that are not built yet, by their index in it.
    static std::map<int, MetaItemInfo> GetPurchasableItemInfos(const MetaMap& metaMap);
    static bool CheckMetaItemPurchasable();
    static bool CheckIsLastMap() { return std::ssize(MetaMapDict) == GetCurrentMapIndex() + 1; }
    static bool GetMetaMapConsumeState() { return CheckIsLastMap() && Player().isMetaMapsConsumed; }

    // The placed map answers within the call, by completing the batch or itself if this was the last item.
    static void ActivateBuilding(int value);
    static void CompleteBatch();
    static void CompleteMap();  // It stays the current one until GetNewArea.
    static void GetNewArea();
};

}  // namespace Systems
