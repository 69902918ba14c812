#include "services/account/location_data_manager.h"

#include "core/record/save_data_helper.h"
#include "core/record/user_info.h"
#include "engine/base/log.h"
#include "platform/online/online.h"

namespace Systems {

bool LocationDataPayload::SetCountryFromPayload(const std::string& jsonData) {
    reqPayload = FromJson<decltype(reqPayload)>(Json::Parse(jsonData));
    const auto data = reqPayload.find("data");
    if (data == reqPayload.end() || data->second.country.empty()) return false;
    // The code becomes a key in database paths.
    if (data->second.country.find_first_of("/.#$[]") != std::string::npos) return false;
    Log::Info("user's country: {}", data->second.country);
    UserInfo::SetCountryCode(data->second.country);
    return true;
}

void LocationDataManager::GetUserLocationDataFromCloud(const std::string& tokenID) {
    if (!tokenID.empty()) CallCloudFunction(tokenID);
}

Routine LocationDataManager::CallCloudFunction(std::string tokenID) {
    try {
        const Form form = {{"auth_token", SaveDataHelper::Encrypt(tokenID)}};
        const HttpResponse response = co_await Online::Client().CallFunction("verifyIDToken", form);
        if (!response.Succeeded()) co_return Log::Info("{}", response.ErrorText());
        Log::Info("Form upload complete!");
        if (LocationDataPayload().SetCountryFromPayload(response.body))
            OnCountryInfoFetched(UserInfo::GetCountryCode());
    } catch (const std::runtime_error& error) {
        Log::Info("There is an error GetUserLocationDataFromCloud. Stack Trace: {0}", error.what());
    }
}

}  // namespace Systems
