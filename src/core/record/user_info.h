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
};

struct SignInState {
    enum class State { Unknown, SignedOut, Anonymous, Facebook };
};

}  // namespace Systems
