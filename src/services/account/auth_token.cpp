#include "services/account/auth_token.h"

#include "core/record/user_info.h"
#include "engine/base/log.h"
#include "platform/auth/auth.h"
#include "services/account/auth_manager.h"
#include "services/account/auth_utils.h"
#include "services/account/location_data_manager.h"

namespace Systems::AuthToken {
namespace {

bool fetchingToken = false;

}  // namespace

Task<> GetUserToken() {
    if (!AuthUtils::CheckValidAuth()) co_return Log::Info("Not signed in, unable to get token.");
    if (std::exchange(fetchingToken, true)) co_return;
    Log::Info("Fetching user token");
    const std::string token = co_await GetUserTokenAsync();
    fetchingToken = false;
    if (UserInfo::GetCountryCode().empty())
        LocationDataManager::Instance()->GetUserLocationDataFromCloud(token);
}

Task<std::string> GetUserTokenAsync() {
    const Task<std::string> fetch = co_await AuthManager::auth->Token(true).Settled();
    co_return AuthUtils::LogTaskCompletion(fetch, "User token fetch") ? fetch.Result() : "";
}

Task<> IdTokenChanged() {
    constexpr size_t kHarmlessLength = 8;
    if (fetchingToken || !AuthUtils::CheckValidAuth()) co_return;
    const std::string token = co_await AuthManager::auth->Token();
    Log::Info("Token[0:8] = {0}", token.substr(0, kHarmlessLength));
}

}  // namespace Systems::AuthToken
