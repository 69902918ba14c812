// The start of the attribution and game-analytics services, and advert revenue.
#pragma once

#include "core/common/singleton.h"
#include "platform/adverts/ad_info.h"

namespace Systems {

class AdjustHandler : public MonoSingleton<AdjustHandler> {
public:
    static inline bool IsAdjustTestMode = false;

    // Once the advert service has started.
    void InitializeAdjustSDK();
    void TrackAdRevenue(const AdInfo& adInfo);
};

class GameAnalyticsInit : public Component {
    void Start() override;
};

}  // namespace Systems
