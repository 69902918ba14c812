/*
 * Checks the platform's dependencies and, if they are met, connects the databases and starts the
 * services that rely on them. The database roots are kept in static fields and also handed to the
 * team, board and player data managers. A watch on the default database then drives the connection
 * state of three instances and tells the rest of the game through OnConnectionChanged. If the
 * check fails, only remote configuration is set up, without a fetch.
 */
#include "services/setup/firebase_manager.h"

#include "engine/base/log.h"
#include "platform/analytics/analytics.h"
#include "platform/online/online.h"
#include "services/account/auth_manager.h"
#include "services/account/player_data_sync_manager.h"
#include "services/push/message_handler.h"
#include "services/remote_config/remote_config_data_manager.h"
#include "social/boards/team_leaderboard_manager.h"
#include "social/teams/teams_manager.h"

namespace Systems {
namespace {

constexpr bool dbPersistencyEnabled = false;
// The teams instance is left to find its own way back.
constexpr const char* kSwitchedInstances[] = {"default", "levels", "players"};

Database& DatabaseNamed(const char* instance) {
    return Online::Client().GetDatabase(instance);
}

}  // namespace

Task<> FirebaseManager::StartUp() {
    Log::Info("Checking Dependencies");
    const Task<> check = co_await Online::CheckDependencies().Settled();
    if (check.Succeeded()) co_return InitializeFirebase();

    // A cancelled check carries no exception to pass on, so it is logged but raises no event.
    if (check.IsFaulted()) OnInitializationFailed(check.Error());
    Log::Error("Could not resolve all Firebase dependencies: {0}", check.ErrorText());
    // The game is still playable, on the configuration it already has.
    RemoteConfigDataManager::SetupRemoteConfig(RemoteConfigDataManager::Fetch::Skip);
}

// The order matters: an exception from one step is logged here and skips the steps after it.
// Remote configuration is not awaited, so sign-in can begin while the fetch is still under way,
// and code that needs fetched values has to wait for OnFetchComplete.
void FirebaseManager::InitializeFirebase() {
    try {
        InitDatabaseInstances();
        IsFirebaseAppInitialized = true;
        RemoteConfigDataManager::SetupRemoteConfig();
        AuthManager::Instance()->InitFirebaseAuth();
        MessageHandler::Instance()->OnInitializeFirebase();
        CrashReports::Start();
        Log::Info("Firebase initialization is successful.");
    } catch (const std::exception& error) {
        Log::Info("InitializeFirebase exception! {}", error.what());
    }
}

void FirebaseManager::InitDatabaseInstances() {
    try {
        // Firebase accepts this setting only before the instance is first used, so it has to come
        // ahead of Root().
        DatabaseNamed("default").SetPersistenceEnabled(dbPersistencyEnabled);
        PersistDBreference = DatabaseNamed("default").Root();
        levelsDBReference = DatabaseNamed("levels").Root();
        playerDataDBreference = DatabaseNamed("players").Root();
        teamsDBReference = DatabaseNamed("teams").Root();
        // The managers get their references only after the roots above are filled.
        TeamsManager::SetTeamsDatabaseReference(teamsDBReference);
        TeamLeaderboardManager::SetTeamsDatabaseReference(teamsDBReference);
        PlayerDataSyncManager::SetPlayerDataDBReference(playerDataDBreference);

        // Firebase keeps the .info paths on the client, so this value also changes when the
        // connection drops.
        PersistDBreference.Child(".info/connected").Listen(*this, [this](const Snapshot& connected) {
            OnConnectedValue(connected);
        });
        PersistDBreference.Child(".info/serverTimeOffset").Listen(*this, [](const Snapshot& offset) {
            Log::Info("Offset:  {0}", offset.RawJson());
        });
    } catch (const std::exception& error) {
        Log::Error("There is an  exception at InitDatabaseInstances.Stack Trace:{}", error.what());
    }
}

void FirebaseManager::OnConnectedValue(const Snapshot& connected) {
    Log::Info("Connected: {0}", connected.RawJson());
    if (!connected.Exists()) return;
    const bool isConnected = connected.Value().AsBool();
    if (!isConnected) {
        Log::Info("GoOffline");
        for (const char* instance : kSwitchedInstances) DatabaseNamed(instance).GoOffline();
    }
    // Reached for both values. After a loss the three instances go offline and straight back
    // online, which starts a new connection attempt; after GoOffline alone they would stay
    // disconnected. Listeners still receive the value that was reported, so a loss reaches them as
    // false.
    Log::Info("GoOnline");
    for (const char* instance : kSwitchedInstances) DatabaseNamed(instance).GoOnline();
    OnConnectionChanged(isConnected);
}

}  // namespace Systems
