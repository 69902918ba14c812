// What the game needs of an advert service. Every answer comes later, on the main thread.
#pragma once

#include <string>

#include "engine/async/event.h"
#include "platform/adverts/ad_info.h"

namespace Platform {

// The values 0 to 2 serve as indexes into AdService's callbacks, so their order is free but they
// must stay without gaps.
enum class AdFormat { Interstitial, Rewarded, Banner };

// Each format has its own set, so a listener knows the format from where it subscribed.
struct AdCallbacks {
    Engine::Event<AdInfo> OnLoaded;
    Engine::Event<AdErrorInfo> OnLoadFailed;
    Engine::Event<AdInfo> OnDisplayed;
    Engine::Event<AdErrorInfo> OnDisplayFailed;
    Engine::Event<AdInfo> OnClicked;
    Engine::Event<AdInfo> OnRevenuePaid;
    Engine::Event<AdInfo> OnRewardReceived;  // Before OnHidden.
    Engine::Event<AdInfo> OnHidden;
};

class AdService : public Engine::Owner {
public:
    Engine::Event<> OnInitialized;

    AdCallbacks& Callbacks(AdFormat format) { return _callbacks[static_cast<size_t>(format)]; }

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual std::string CountryCode() const = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    // Returns no result: whether the advert appeared is told by OnDisplayed or OnDisplayFailed of
    // the same format.
    virtual void Show(AdFormat format, const std::string& placement) = 0;
    virtual void HideBanner() = 0;

private:
    // One set for each AdFormat; a further format needs a larger array.
    AdCallbacks _callbacks[3];
};

AdService& Adverts();

}  // namespace Platform
