/*
 * Turns an advert error code into the name of its enumerator.
 */
#include "platform/adverts/ad_info.h"

namespace Platform {

std::string NameOf(AdErrorCode code) {
    switch (code) {
        // Shares the return below with numbers that match no case. Without a default label, a
        // compiler can still warn when a new code is left out.
        case AdErrorCode::Unspecified: break;
        case AdErrorCode::AdNotReady: return "AdNotReady";
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NetworkError: return "NetworkError";
        case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
        case AdErrorCode::NoNetwork: return "NoNetwork";
        case AdErrorCode::AdDisplayFailed: return "AdDisplayFailed";
        case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
    }
    return "Unspecified";
}

}  // namespace Platform
