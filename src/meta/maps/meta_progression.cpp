/*
 * Keeps the record of completed and open maps and picks the one to play next: the open map with
 * the lowest Index, held in nextMapID until it becomes current.
 */
#include "core/common/collections.h"
#include "core/record/progressions.h"
#include "meta/maps/meta_data_manager.h"

namespace Systems {

int MetaProgression::GetNextMapID() {
    if (MetaDataManager::CheckIsLastMap()) return currentMapID;
    if (nextMapID != -1 && nextMapID != currentMapID) return nextMapID;

    SyncMapProgression();
    nextMapID = -1;
    for (const int id : noncompletedMaps) {
        if (id == currentMapID || !MetaDataManager::MetaMapDict.contains(id)) continue;
        if (nextMapID == -1 || MetaDataManager::Map(id).Index < MetaDataManager::Map(nextMapID).Index) {
            nextMapID = id;
        }
    }
    return nextMapID;
}

int MetaProgression::SetToNextMap() {
    prevMapID = currentMapID;
    CompleteMap(currentMapID);
    // GetNextMapID runs before the assignment, so it still compares against the map just finished.
    return currentMapID = GetNextMapID();
}

void MetaProgression::CompleteMap(int mapID) {
    SyncMapProgression();
    // An id that is not open is not added, which keeps repeats out of completedMaps.
    if (std::erase(noncompletedMaps, mapID) > 0) completedMaps.push_back(mapID);
}

void MetaProgression::CompleteMapUntil(int until) {
    completedMaps.clear();
    noncompletedMaps.clear();
    // The until map itself stays open: if its Index is 2, maps 0 and 1 are completed.
    for (const auto& [id, map] : MetaDataManager::MetaMapDict) {
        (map.Index < MetaDataManager::Map(until).Index ? completedMaps : noncompletedMaps).push_back(id);
    }
}

void MetaProgression::SyncMapProgression() {
    if (std::exchange(isMapStateSynced, true)) return;
    noncompletedMaps.clear();
    for (const auto& [id, map] : MetaDataManager::MetaMapDict) {
        if (!Contains(completedMaps, id)) noncompletedMaps.push_back(id);
    }
}

}  // namespace Systems
