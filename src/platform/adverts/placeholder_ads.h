// The advert service of a build without an advert network: it has the game show a card of its own art.
#pragma once

#include <map>
#include <optional>

#include "engine/async/task.h"
#include "platform/adverts/ad_service.h"

namespace Platform {

class PlaceholderAds final : public AdService {
public:
    static PlaceholderAds& Instance();

    // While set, every load or every showing fails with it.
    std::optional<AdErrorCode> loadError;
    std::optional<AdErrorCode> displayError;

    // The card covers the screen on this event, and reports back below.
    Engine::Event<AdFormat> OnCardRequested;
    void CardClicked();
    void CardClosed(bool wasWatched);

    void Initialize(const std::string& sdkKey) override;
    void SetUserId(const std::string&) override {}
    std::string CountryCode() const override { return "ZZ"; }
    void Load(AdFormat format, const std::string& adUnitId) override { Fetch(format, adUnitId); }
    bool IsReady(AdFormat format) const override { return !_showing && _loaded.contains(format); }
    void Show(AdFormat format, const std::string& placement) override;
    void HideBanner() override {}

private:
    struct Showing {
        AdFormat format;
        AdInfo info;
    };

    Engine::Task<> Start();
    Engine::Task<> Fetch(AdFormat format, std::string adUnitId);
    Engine::Task<> Display(AdFormat format, std::optional<AdErrorCode> error);
    Engine::Task<> Finish(Showing shown, bool wasWatched);

    std::map<AdFormat, AdInfo> _loaded;
    std::optional<Showing> _showing;
};

}  // namespace Platform
