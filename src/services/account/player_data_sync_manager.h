// The server copy of the player record, one for each social account: written at sign-out, read at sign-in and
// removed with the account. A copy that another backend user wrote wins over the local record.
#pragma once

#include "core/record/player_data_state.h"
#include "platform/database/reference.h"
#include "services/account/auth_manager.h"

namespace Systems {

class PlayerDataSyncManager {
public:
    static inline Event<> OnPlayerDataStateChangedAfterLogin;  // The three values below are ready.
    static inline PlayerDataState NewState;
    static inline std::string _providerUserID;  // The key of that copy.
    static inline std::string _loadedUserID;    // The backend user who wrote it.

    static inline Event<bool> OnFBloginInfoChanged;

    static void SetPlayerDataDBReference(const DatabaseReference& root);

    static Task<> LoginDataSyncOperations(std::string key, SignInCause cause);
    // The sign-in is over and the local record stays.
    static void ConfirmSignIn();
    // True once the copy is on the server.
    static Task<bool> SaveDataToServer(std::string key, PlayerDataState record);
    // The copy as it stands (null when there is none), or nothing when it could not be read.
    static Task<std::optional<Json>> ReadCopy(std::string key);
    // Puts a copy that ReadCopy gave back in place, or removes the one there when it gave null.
    static Task<> PutBack(std::string key, Json copy);
    static Task<> UpdateUserIDWithLocalUserID(std::string key, std::string userID);
    static Task<> DeletePlayerDatafromServer(std::string key);

private:
    // False for a copy that is of no use.
    static bool ParsePlayerDataStateFromServer(const Snapshot& copy);

    static inline DatabaseReference _playerDBRef;
};

}  // namespace Systems
