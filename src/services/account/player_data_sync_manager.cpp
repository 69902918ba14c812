/*
 * Keeps one copy of the player record per social account in the realtime database and decides at
 * sign-in what to do with it. LoginDataSyncOperations reads the node and
 * ParsePlayerDataStateFromServer sorts it: a copy by the same user confirms the sign-in, a
 * readable one by another user is published through NewState and an event, and an unusable one
 * counts as no copy. The shared values are filled before the event, since its handlers read them.
 * SetPlayerDataDBReference has to run before the operations that reach the database.
 */
#include "services/account/player_data_sync_manager.h"

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "engine/base/log.h"
#include "services/account/auth_utils.h"
#include "services/account/login_state_manager.h"
#include "services/analytics/analytics_manager.h"
#include "social/teams/teams_manager.h"

namespace Systems {
namespace {

using namespace GameConstants;

// Unlike the local file, the copy holds the brooms.
constexpr char kBrooms[] = "claimedBrooms";

std::string WriteInventory(const PlayerDataState& record) {
    const Json saved = ToJson(record);
    Json inventory;
    for (const auto& [name, value] : saved.AsObject()) {
        inventory.Set(name, value);
        // The brooms go in right behind this member; a record whose JSON lacked selectedBroom
        // would be written without them.
        if (name == "selectedBroom") inventory.Set(kBrooms, ToJson(record.claimedBrooms));
    }
    return inventory.Dump();
}

std::optional<PlayerDataState> ReadInventory(const Json& text) {
    try {
        const Json inventory = Json::Parse(text.AsString());
        if (inventory.IsObject()) {
            auto record = FromJson<PlayerDataState>(inventory);
            // Merging adds the copy's brooms to whatever the conversion already put into the set,
            // and duplicates collapse.
            record.claimedBrooms.merge(FromJson<std::set<std::string>>(inventory[kBrooms]));
            return record;
        }
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
    }
    // Reached both by text that fails to parse and by valid JSON that is not an object, such as a
    // list.
    AnalyticsManager::LogError("New state is null. Check the parsed data from server.");
    return std::nullopt;
}

bool CheckSameUser(const std::string& loadedUserID) {
    Log::Info("loadedUserID: {}. Player's local UserID: {} ", loadedUserID, UserInfo::GetUserID());
    return UserInfo::CheckIsUser(loadedUserID);
}

}  // namespace

void PlayerDataSyncManager::SetPlayerDataDBReference(const DatabaseReference& root) {
    _playerDBRef = root.Child(playerDataStatePath);
}

Task<> PlayerDataSyncManager::LoginDataSyncOperations(std::string key, SignInCause cause) {
    // Stored before the read, because the adoption that may follow uses it to find the copy again.
    _providerUserID = key;
    // Settled hands back the finished task, so a failed read shows up in Succeeded below.
    const Task<Snapshot> read = co_await _playerDBRef.Child(key).Get().Settled();
    if (!read.Succeeded()) {
        AnalyticsManager::LogError("Failed to retrieve player data from RTDB. Provider User ID: " + key);
        // Staying linked would let the next sign-out write over a copy that was never looked at.
        if (cause == SignInCause::Player) LoginStateManager::RollBack();
        co_return;
    }
    Log::Info("{}", read.Result().Exists() ? "Player data exists in Firebase Realtime Database"
                                           : "Player data does not exist in Firebase Realtime Database");
    // A true result means the sign-in was already confirmed or handed to the event's handlers, so
    // confirming here as well would announce it twice.
    if (!ParsePlayerDataStateFromServer(read.Result()) && cause == SignInCause::Player) ConfirmSignIn();
}

bool PlayerDataSyncManager::ParsePlayerDataStateFromServer(const Snapshot& copy) {
    const Json writer = copy.Child(UserIDPath).Value();
    // A node that does not exist fails these checks too, so a first sign-in and an incomplete copy
    // take the same way out.
    if (!copy.HasChild(inventoryKeyPath) || !copy.HasChild(lastLoginTimePath) || !writer.IsString())
        return false;
    if (CheckSameUser(writer.AsString())) {
        ConfirmSignIn();
        return true;
    }
    const auto record = ReadInventory(copy.Child(inventoryKeyPath).Value());
    if (!record) return false;
    // Both values must be in place before the event; an unreadable inventory has returned above
    // and leaves them as they were.
    NewState = *record;
    _loadedUserID = writer.AsString();
    OnPlayerDataStateChangedAfterLogin();
    return true;
}

// Ends a sign-in that changes no record: either this user wrote the copy, or there was no usable
// one.
void PlayerDataSyncManager::ConfirmSignIn() {
    TeamsManager::NoteLogin();
    OnFBloginInfoChanged(true);
    AuthManager::OnAccountStatePopup(PopupAccountType::FacebookSignInSuccess);
}

// Key and record are taken by value, so they live in the coroutine for as long as the write takes,
// whatever the caller does with its own.
Task<bool> PlayerDataSyncManager::SaveDataToServer(std::string key, PlayerDataState record) {
    if (!AuthUtils::CheckValidUser()) {
        Log::Info("Current User is not valid.");
        co_return false;
    }
    try {
        const std::string inventory = WriteInventory(record);
        Log::Info("dataDictionary byte count for sending server is (KB) : {0}", inventory.size() / 1024.0f);
        // The inventory is stored as JSON text inside the node, which is why ReadInventory parses
        // it a second time. The first three members are the ones a sign-in requires; the player ID
        // is not checked there.
        const Json copy = Json::Object({{inventoryKeyPath, inventory},
                                        {lastLoginTimePath, Clock::UtcNow().ToString()},
                                        {UserIDPath, UserInfo::GetUserID()},
                                        {playerIDpath, UserInfo::GetPlayerID()}});
        if (co_await DBUtils::UpdateData(_playerDBRef, key, copy, "WritePlayerDataToDB")) {
            Log::Info("Data written to Firebase Realtime Database successfully");
            co_return true;
        }
    } catch (const std::exception& error) {
        Log::Info("There is an exception sending player data to server. Stack Trace{}", error.what());
        AnalyticsManager::LogError(error.what());
    }
    co_return false;
}

// Callers have to keep the two empty answers apart: a null value handed to PutBack removes the
// node, so a failed read must not be turned into one.
Task<std::optional<Json>> PlayerDataSyncManager::ReadCopy(std::string key) {
    const Task<Snapshot> read = co_await _playerDBRef.Child(key).Get().Settled();
    if (read.Succeeded()) co_return read.Result().Value();
    Log::Info("The server copy cannot be read: {}", read.ErrorText());
    co_return std::nullopt;
}

Task<> PlayerDataSyncManager::PutBack(std::string key, Json copy) {
    const DatabaseReference node = _playerDBRef.Child(key);
    const Task<> write = co_await (copy.IsNull() ? node.Remove() : node.Set(copy)).Settled();
    if (!write.Succeeded())
        AnalyticsManager::LogError("The server copy could not be put back: " + write.ErrorText());
}

Task<> PlayerDataSyncManager::UpdateUserIDWithLocalUserID(std::string key, std::string userID) {
    // Sets the one child and leaves the inventory beside it as it is.
    const Task<> write = co_await _playerDBRef.Child(key).Child(UserIDPath).Set(userID).Settled();
    if (write.Succeeded()) co_return Log::Info("UserID is updated successfully");
    AnalyticsManager::LogError(
        fmt::format("Error UpdateUserIDWithLocalUserID. ProviderUserID : {}.LocalUserId: {} Stack Trace: {}",
                    key, UserInfo::GetUserID(), write.ErrorText()));
}

Task<> PlayerDataSyncManager::DeletePlayerDatafromServer(std::string key) {
    // An empty key names no player's node, so it is stopped before a removal is built from it.
    if (key.empty()) co_return Log::Info("Player's providerIDString is null or empty.");
    const Task<> removal = co_await _playerDBRef.Child(key).Remove().Settled();
    if (removal.Succeeded()) co_return Log::Info("Player data is deleted from the player data state table.");
    Log::Info("Failed to delete player data with {0}", removal.ErrorText());
}

}  // namespace Systems
