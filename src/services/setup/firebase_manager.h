// Brings the backend up, once a run: the four databases and the connection watch, then remote configuration,
// sign-in, push messages and crash reports.
#pragma once

#include "core/common/singleton.h"
#include "platform/database/reference.h"

namespace Systems {

class FirebaseManager : public MonoSingleton<FirebaseManager> {
public:
    // The roots. They are empty, and test false, while the backend is not up.
    static inline DatabaseReference PersistDBreference;
    static inline DatabaseReference levelsDBReference;
    static inline DatabaseReference playerDataDBreference;
    static inline DatabaseReference teamsDBReference;

    static inline bool IsFirebaseAppInitialized = false;
    static inline Event<bool> OnConnectionChanged;

    Event<std::exception_ptr> OnInitializationFailed;

    static bool IsFirebaseInitialized() { return IsFirebaseAppInitialized; }

private:
    void Start() override { StartUp(); }

    Task<> StartUp();
    void InitializeFirebase();
    void InitDatabaseInstances();
    void OnConnectedValue(const Snapshot& connected);
};

}  // namespace Systems
