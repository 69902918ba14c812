// Who the player is: the identity inside the player record, and the saved sign-in state.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "engine/async/event.h"
#include "engine/base/json_fields.h"

namespace Systems {

struct UserInfo {
    static inline Event<std::string> PlayerNameChanged;

    std::string playerName;
    std::string playerID;
    std::string countryCode;
    std::string photoUrl;
    std::string providerUserId;
    std::string teamID;  // Empty when in no team.
    int badgeID = 0;
    int playerNameChangeCount = 0;
    JSON_FIELDS(playerName, playerID, countryCode, photoUrl, providerUserId, teamID, badgeID,
                playerNameChangeCount)

    // The signed-in backend user, which is no part of the record. Empty without one.
    static std::string GetUserID();
    static bool CheckIsUser(const std::string& id) { return id == GetUserID(); }

    // The identity in the live record. No setter saves.
    static UserInfo& Live();
    static std::string GetPlayerName() { return Live().playerName; }
    static void SetPlayerName(const std::string& name);
    static std::string GetPlayerID() { return Live().playerID; }
    static void SetPlayerID(const std::string& id) { Live().playerID = id; }
    static std::string GetCountryCode() { return Live().countryCode; }
    static void SetCountryCode(const std::string& code) { Live().countryCode = code; }
    static std::string GetPhotoUrl() { return Live().photoUrl; }
    static void SetPhotoUrl(const std::string& url) { Live().photoUrl = url; }
    static std::string GetProviderUserId() { return Live().providerUserId; }
    static void SetProviderUserId(const std::string& id) { Live().providerUserId = id; }
    static std::string GetTeamId() { return Live().teamID; }
    static void SetTeamId(const std::string& id) { Live().teamID = id; }
    static bool GetTeamMembership() { return !Live().teamID.empty(); }
};

struct SignInState {
    enum class State { Unknown, SignedOut, Anonymous, Facebook };

    static State GetState();
    static void SetState(State state);
};

}  // namespace Systems
