// Small things that the account classes share.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "engine/async/task.h"
#include "platform/auth/auth_user.h"

namespace Systems::AuthUtils {

// Logs how the task ended; true if it succeeded.
bool LogTaskCompletion(const AnyTask& task, const std::string& operation);

bool CheckValidUser();  // The record has a player id.
bool CheckValidAuth();  // A backend user is signed in.

// The key of the player's server copy.
std::string GenerateProviderIDString(const std::string& providerIdString);
std::string GenerateCustomPlayerName();
std::string GeneratePlayerID();
void SetSignUpMethod(const std::string& method);

// For the log, indented by level.
void DisplayUserInfo(const ProviderEntry& info, int level);
void DisplayDetailedUserInfo(const AuthUser& user, int level);
void DisplaySignInResult(const AuthUser& user, int level);
void DisplayProfile(const Json& profile, int level);
void HandleSignInWithUser(const Task<AuthUser>& task);

}  // namespace Systems::AuthUtils
