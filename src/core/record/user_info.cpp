/*
 * Reads and changes the identity and the sign-in state directly in the live player record, without
 * saving it.
 */
#include "core/record/user_info.h"

#include "core/record/player_data_state.h"
#include "platform/auth/auth.h"
#include "services/account/auth_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

UserInfo& UserInfo::Live() {
    return Player().userInfo;
}

std::string UserInfo::GetUserID() {
    return AuthManager::auth ? AuthManager::auth->UserId() : "";
}

void UserInfo::SetPlayerName(const std::string& name) {
    // The record changes before the event goes out, so a listener that reads the name back gets
    // the new one.
    Live().playerName = name;
    PlayerNameChanged(name);
}

SignInState::State SignInState::GetState() {
    return Player().signin_state;
}

void SignInState::SetState(State state) {
    Player().signin_state = state;
    AnalyticsManager::SetUserProperty("signin_state", std::string(EnumName(state)));
}

}  // namespace Systems
