// Asks the backend which country the player is in, for the regional boards.
#pragma once

#include <map>
#include <string>

#include "core/common/singleton.h"
#include "engine/base/json_fields.h"

namespace Systems {

struct LocationDataPayload {
    struct Payload {
        std::string country;
        std::string region;
        std::string city;
        std::string cityLatLong;
        std::string userIP;
        JSON_FIELDS(country, region, city, cityLatLong, userIP)
    };

    std::map<std::string, Payload> reqPayload;

    // Stores the answer's country in the player's identity. False when it has none.
    bool SetCountryFromPayload(const std::string& jsonData);
};

class LocationDataManager : public MonoSingleton<LocationDataManager> {
public:
    static inline Event<std::string> OnCountryInfoFetched;

    void GetUserLocationDataFromCloud(const std::string& tokenID);

private:
    Routine CallCloudFunction(std::string tokenID);
};

}  // namespace Systems
