#include "services/account/auth_utils.h"

#include "core/common/game_constants.h"
#include "core/record/user_info.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/auth/auth.h"
#include "services/account/auth_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems::AuthUtils {
namespace {

constexpr GameConstants::Setting kSignUpMethodProperty{"signIn.methodProperty"};

std::string Indent(int level) {
    return std::string(2 * level, ' ');
}

}  // namespace

bool LogTaskCompletion(const AnyTask& task, const std::string& operation) {
    if (task.IsFaulted()) {
        const auto error = ErrorAs<AuthError>(task.Error());
        Log::Info("{} encountred an error.", operation);
        Log::Info("{}{}", error ? fmt::format("AuthError.{0}: ", EnumName(error->code)) : "",
                  task.ErrorText());
    } else {
        Log::Info("{}{}", operation, task.Succeeded() ? " completed" : " canceled.");
    }
    return task.Succeeded();
}

bool CheckValidUser() {
    return !UserInfo::GetPlayerID().empty();
}

bool CheckValidAuth() {
    return AuthManager::auth && AuthManager::auth->CurrentUser();
}

std::string GenerateProviderIDString(const std::string& providerIdString) {
    return ReplaceAll(providerIdString, ".", "") + "_" + UserInfo::GetProviderUserId();
}

std::string GenerateCustomPlayerName() {
    return fmt::format("Player_{}", Random.Range(10, 999999));
}

// A version 4 GUID.
std::string GeneratePlayerID() {
    const uint64_t high = Random.Bits();
    const uint64_t low = Random.Bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

void SetSignUpMethod(const std::string& method) {
    AnalyticsManager::SetUserProperty(kSignUpMethodProperty(), method);
}

void DisplayUserInfo(const ProviderEntry& info, int level) {
    for (const auto& [label, value] : {std::pair{"Display Name", info.displayName},
                                       {"Photo URL", info.photoUrl},
                                       {"Provider ID", info.providerId},
                                       {"User ID", info.userId}}) {
        if (!value.empty()) Log::Info("{0}{1}: {2}", Indent(level), label, value);
    }
}

void DisplayDetailedUserInfo(const AuthUser& user, int level) {
    DisplayUserInfo({.userId = user.userId, .displayName = user.displayName, .photoUrl = user.photoUrl},
                    level);
    Log::Info("{0}Anonymous: {1}", Indent(level), user.IsAnonymous());
    for (size_t i = 0; i < user.providers.size(); ++i) {
        Log::Info("{0}Provider Data: {1}", Indent(level), i);
        DisplayUserInfo(user.providers[i], level + 2);
    }
}

void DisplaySignInResult(const AuthUser& user, int level) {
    DisplayDetailedUserInfo(user, level);
    Log::Info("{0}Created: {1}", Indent(level), user.createdAt);
    Log::Info("{0}Last Sign-in: {1}", Indent(level), user.lastSignInAt);
    if (user.IsAnonymous()) return;
    const ProviderEntry& entry = user.providers.back();
    Log::Info("{0}Additional User Info:", Indent(level));
    Log::Info("{0}  User Name: {1}", Indent(level), entry.displayName);
    Log::Info("{0}  Provider ID: {1}", Indent(level), entry.providerId);
    DisplayProfile(ToJson(entry), level + 1);
}

void DisplayProfile(const Json& profile, int level) {
    for (const auto& [name, value] : profile.AsObject()) {
        if (value.IsObject()) {
            Log::Info("{0}{1}:", Indent(level), name);
            DisplayProfile(value, level + 1);
        } else {
            Log::Info("{0}{1}: {2}", Indent(level), name, value.IsString() ? value.AsString() : value.Dump());
        }
    }
}

void HandleSignInWithUser(const Task<AuthUser>& task) {
    if (LogTaskCompletion(task, "Sign-in")) Log::Info("{0} signed in", task.Result().displayName);
}

}  // namespace Systems::AuthUtils
