// What AnalyticsManager reports of building maps and of fetching their content.
#include "core/common/game_constants.h"
#include "engine/base/log.h"
#include "services/analytics/reporting.h"
#include "services/setup/firebase_manager.h"

namespace Systems {

using namespace Reporting;

namespace {

// Reads the balance at the moment of the call, so whether a report shows the coins before or after
// a payment depends on when the caller sends it. Stars() works the same way.
Json::Member Coins() {
    return {"coin_amount", Player().coin};
}

Json::Member Stars() {
    return {"star_amount", Player().star};
}

// The map in the player's saved progress. The download reports use it because they are given no
// map, unlike the building reports, whose callers pass a mapID.
Json::Member CurrentMap() {
    return {"map_ID", Player().metaProgression.currentMapID};
}

// The level goes out as text such as "Level12", not as the number that MenuLevel() sends under the
// same name.
Json::Member Level() {
    return {"level", LevelText()};
}

// The same text as Level() under a capitalised name, which the mirrored lines of this file use.
// Anything that searches the log depends on that spelling.
Json::Member MirroredLevel() {
    return {"Level", LevelText()};
}

// Entering and completing a map share this line, so a change here alters both. The map's name is
// written as mapName, while the analytics events call it map_name.
void MirrorMapEvent(std::string_view event, int mapID, const std::string& mapName) {
    GenerateStringForEventLogs(event,
                               {{"map_ID", mapID}, {"mapName", mapName}, Coins(), Stars(), MirroredLevel()});
}

}  // namespace

void AnalyticsManager::MetaPopupSessionInfo(float sessionDurationSeconds, int completedTaskNumber,
                                            int startMapID, int lastMapID, Word currentMapName) {
    // Level() has to stay the first member, because the front of this list is replaced below
    // before it is mirrored.
    Json::Members parameters = {Level(),
                                {"session_duration_seconds", sessionDurationSeconds},
                                {"completed_task_number", completedTaskNumber},
                                Coins(),
                                Stars(),
                                {"start_mapID", startMapID},
                                {"last_MapID", lastMapID},
                                {"map_name", currentMapName}};
    LogEvent("meta_session_info", parameters);
    // Must come after LogEvent: the event is sent with "level", and only then does the list take
    // "Level" for the log.
    parameters.front() = MirroredLevel();
    GenerateStringForEventLogs("MetaPopupSessionInfo", parameters);
}

void AnalyticsManager::TaskItemRequestBuildEvent(Word taskItemID, int mapID, Word mapName,
                                                 int buildItemCost) {
    // Built once and used in both reports, so the event and its mirrored line cannot disagree on
    // the map or the cost. The item is added separately because its name differs: meta_item_id in
    // the event, task_item_id in the log.
    const Json::Member map{"map_ID", mapID}, name{"map_name", mapName}, cost{"build_cost", buildItemCost};
    LogEvent("meta_item_build_requested",
             {{"meta_item_id", taskItemID}, name, map, Coins(), Stars(), cost, Level()});
    GenerateStringForEventLogs(
        "TaskItemRequestBuildEvent",
        {{"task_item_id", taskItemID}, map, name, Coins(), Stars(), cost, MirroredLevel()});
}

void AnalyticsManager::TaskItemAfterBuildEvent(Word taskItemID, int mapID, Word mapName, int buildItemCost,
                                               bool orderCompleted, Word error) {
    const Json::Member item{"taskItemID", taskItemID}, map{"map_ID", mapID},
        cost{"build_cost", buildItemCost};
    // The error text is a member of both reports whether or not the order was completed, and is
    // cut to kLongestText, that is 100 characters.
    const Json::Member completed{"order_completed", Flag(orderCompleted)}, failure{"build_error", Cut(error)};
    LogEvent("meta_item_after_build",
             {item, map, {"map_name", mapName}, Coins(), Stars(), cost, completed, Level(), failure});
    GenerateStringForEventLogs(
        "MetaItemAfterBuildEvent",
        {item, map, {"mapName", mapName}, Coins(), Stars(), cost, completed, MirroredLevel(), failure});
}

void AnalyticsManager::EnterNewMap(int mapID, Word mapName) {
    // The map is the one passed in, so the report does not depend on whether the saved progress
    // has already moved to it.
    LogEvent("enter_new_map", {{"map_ID", mapID}, {"map_name", mapName}, Coins(), Stars(), Level()});
    MirrorMapEvent("enter_new_map", mapID, mapName);
}

void AnalyticsManager::CompleteCurrentMap(int mapID, Word mapName) {
    LogEvent("complete_map", {{"map_ID", mapID}, Coins(), Stars(), {"map_name", mapName}, Level()});
    MirrorMapEvent("complete_map", mapID, mapName);
}

void AnalyticsManager::RequestDownloadAsset(Word assetName) {
    // Logged before the check below, so the request leaves a trace even when Firebase is not ready
    // and no event is sent.
    Log::Info("Meta map load requested. Adressname:{}", assetName);
    if (!FirebaseManager::IsFirebaseInitialized()) return;
    const Json::Member asset{"requested_asset_name", assetName};
    LogEvent("request_download_asset", {asset, CurrentMap(), Level()});
    GenerateStringForEventLogs("request_download_asset", {CurrentMap(), asset, MirroredLevel()});
}

void AnalyticsManager::ResultDownloadRequest(Word assetName, int64_t downloadSize, bool isSuccess,
                                             Word errorMessage) {
    Log::Info("{} download request has finished.", assetName);
    // Without Firebase the result is dropped here, and a failed download then makes no LogError
    // call either.
    if (!FirebaseManager::IsFirebaseInitialized()) return;
    const Json::Member asset{"requested_asset_name", assetName}, result{"result", Flag(isSuccess)};
    const Json::Member version{"app_version", GameConstants::appVersion()};
    const Json::Member size{"asset_downloadsize", downloadSize}, error{"error_message", Cut(errorMessage)};
    LogEvent("result_download_asset_req", {asset,
                                           {"asset_bundle_name", ""},
                                           result,
                                           CurrentMap(),
                                           Level(),
                                           version,
                                           size,
                                           {"cdn_url", ""},
                                           error});
    // A failure is recorded twice: in the event above and as an error of its own. The cut applies
    // to the message alone, so the whole line can be longer than 100 characters.
    if (!isSuccess) {
        LogError(fmt::format("AssetDownloadError:. App Version: {}. errorMessage:{}",
                             GameConstants::appVersion(), Cut(errorMessage)));
    }
    // The mirrored line carries the same result, version, size and error as the event, and is
    // written for successes and failures alike.
    GenerateStringForEventLogs("result_download_asset_req",
                               {CurrentMap(), asset, result, version, size, error, MirroredLevel()});
}

}  // namespace Systems
