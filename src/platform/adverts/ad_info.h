// What the advert service tells about one advert, or about its failure to get one.
#pragma once

#include <string>
#include <vector>

namespace Platform {

enum class AdErrorCode {
    Unspecified = -1,
    AdNotReady = -24,
    NoFill = 204,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    AdDisplayFailed = -4205,
    AdLoadFailed = -5001,
};

std::string NameOf(AdErrorCode code);

// The networks that were asked for an advert, in order.
struct AdWaterfall {
    struct Response {
        std::string network;
        std::string loadState;
        int latencyMs = 0;
        std::string credentials;
        std::string error;
    };

    std::string name;
    std::string testName;
    int latencyMs = 0;
    std::vector<Response> responses;
};

struct AdInfo {
    std::string adUnitId;
    std::string placement;
    std::string networkName;
    double revenue = 0;  // US dollars.
    AdWaterfall waterfall;
};

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    AdWaterfall waterfall;
};

}  // namespace Platform
