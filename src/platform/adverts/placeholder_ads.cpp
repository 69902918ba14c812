/*
 * Plays the part of an advert network, with each answer sent a frame after the call that caused
 * it. Fetch puts an advert in _loaded, Show moves it to _showing, and Display asks the game for a
 * card. CardClosed empties _showing and lets Finish send the closing events. One advert at most is
 * showing, across all formats.
 */
#include "platform/adverts/placeholder_ads.h"

#include "engine/async/wait.h"
#include "platform/online/online.h"

namespace Platform {

using namespace Engine;

AdService& Adverts() {
    return PlaceholderAds::Instance();
}

PlaceholderAds& PlaceholderAds::Instance() {
    // Made with new and never deleted, so it stays usable while other static objects are destroyed
    // at exit.
    static PlaceholderAds& ads = *new PlaceholderAds;
    return ads;
}

void PlaceholderAds::Initialize(const std::string&) {
    Start();
}

Task<> PlaceholderAds::Start() {
    co_await NextFrame();
    OnInitialized();
}

Task<> PlaceholderAds::Fetch(AdFormat format, std::string adUnitId) {
    co_await NextFrame();
    // Being offline comes before a set loadError.
    const auto error = Online::Client().network.IsOnline() ? loadError : AdErrorCode::NoNetwork;
    if (error) {
        Callbacks(format).OnLoadFailed({.code = *error, .message = "No advert was loaded"});
    } else {
        // Stored before the event goes out, so a listener already finds the advert in place.
        Callbacks(format).OnLoaded(_loaded[format] = {.adUnitId = adUnitId, .networkName = "Placeholder"});
    }
}

void PlaceholderAds::Show(AdFormat format, const std::string& placement) {
    // Not being ready, also because another advert is showing, comes before a set displayError.
    const auto error = IsReady(format) ? displayError : AdErrorCode::AdNotReady;
    if (!error) {
        _showing = {format, _loaded[format]};
        _showing->info.placement = placement;
    }
    // Used up even when the showing fails, so every Show needs a new Load before the next.
    _loaded.erase(format);
    Display(format, error);
}

Task<> PlaceholderAds::Display(AdFormat format, std::optional<AdErrorCode> error) {
    co_await NextFrame();
    if (error) {
        Callbacks(format).OnDisplayFailed({.code = *error, .message = "The advert was not shown"});
        co_return;
    }
    OnCardRequested(format);
    Callbacks(format).OnDisplayed(_showing->info);
    Callbacks(format).OnRevenuePaid(_showing->info);
}

void PlaceholderAds::CardClicked() {
    if (_showing) Callbacks(_showing->format).OnClicked(_showing->info);
}

void PlaceholderAds::CardClosed(bool wasWatched) {
    // Emptied at once, so a second close does nothing. Finish gets its own copy, as it goes on
    // after this call has returned.
    if (const auto shown = std::exchange(_showing, std::nullopt)) Finish(*shown, wasWatched);
}

Task<> PlaceholderAds::Finish(Showing shown, bool wasWatched) {
    co_await NextFrame();
    AdCallbacks& callbacks = Callbacks(shown.format);
    // Only a rewarded advert watched to its end pays out; OnHidden follows in either case.
    if (wasWatched && shown.format == AdFormat::Rewarded) callbacks.OnRewardReceived(shown.info);
    callbacks.OnHidden(shown.info);
}

}  // namespace Platform
