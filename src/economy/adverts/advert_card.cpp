/*
 * Draws a placeholder advert over the game and tells PlaceholderAds how it ended. The presenter
 * builds one card for each request. While the card lives, game time stands still and the card
 * counts real seconds. It can be closed at any moment, so the flag passed to CardClosed is what
 * tells a full showing from one cut short.
 */
#include "economy/adverts/advert_card.h"

#include <cmath>

#include "core/record/save_manager.h"
#include "kit/kit.h"
#include "platform/adverts/placeholder_ads.h"

namespace Systems {
namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;

class AdvertCard : public Component {
public:
    explicit AdvertCard(bool isRewarded)
        : _isRewarded(isRewarded), _length(isRewarded ? kRewardedSeconds : kInterstitialSeconds) {}

    Ref<Image> progress;
    Ref<Text> countdown;
    Ref<Object> mascot;

    void Close() {
        // A rewarded card closed after 4.2 of its 5 seconds reports false; closed at 5 or later,
        // it reports true.
        PlaceholderAds::Instance().CardClosed(_shown >= _length);
        Destroy(object);
    }

    void Awake() override {
        SaveManager::SaveGameState();
        // Remembers the scale that it found, which need not be 1, so that OnDestroy can put it
        // back however the card goes away.
        _timeScale = std::exchange(Time::scale, 0.0f);
    }
    void OnDestroy() override { Time::scale = _timeScale; }

    void Update() override {
        // Scaled time does not advance while the card is up, so counting it would leave the
        // countdown stuck.
        _shown += Time::UnscaledDeltaTime();
        progress->fillAmount = std::min(_shown / _length, 1.0f);
        mascot->SetAngle(4 * std::sin(_shown * 3));
        // Rounds up, so 0.2 seconds left still read as 1. It reaches 0 exactly when _shown gets to
        // _length, the point from which Close reports a full showing.
        if (const float left = std::ceil(_length - _shown); left > 0) {
            countdown->SetText("{} {:.0f}", _isRewarded ? "Reward in" : "Ends in", left);
        } else {
            countdown->SetText(_isRewarded ? "Reward earned!" : "Thanks for watching!");
        }
    }

private:
    bool _isRewarded;
    float _length;
    float _shown = 0;
    float _timeScale = 1;
};

void AdvertCardLayout(Object& root, AdFormat format) {
    // Update uses the progress image, the countdown and the mascot without a check, so this layout
    // has to fill in all three before the card's first frame.
    root.Add<Canvas>(kDeviceScreenOrder);
    auto& card = root.Add<AdvertCard>(format == AdFormat::Rewarded);
    Kit::Backdrop(root, Kit::kFestival).object.Add<Blocker>();
    Kit::Rays(root, Place::Centre({0, -60}, {1400, 1400}));
    Kit::Icon(root, Place::Centre({0, 480}, {760, 440}), "brand/logo");
    auto& picture = Kit::BareButton(root, Place::Centre({0, -60}, {640, 560}), "AdvertPicture");
    picture.Wire(card, [] { PlaceholderAds::Instance().CardClicked(); });
    card.mascot = Kit::Icon(*picture.face, Place::Fill(), "nubo/nubo_cheer").object;
    Kit::Label(root, Place::Centre({0, -460}, {900, 150}), "A real advert would play here.", 56);

    Kit::Label(Kit::Pill(root, Place::TopLeft({270, -90}, {460, 80})), Place::Fill(10), "Placeholder advert",
               42);
    const auto bar = Kit::ProgressBar(root, Place::Bottom({0, 220}, {760, 96}), Kit::kGreen);
    card.progress = bar.fill;
    card.countdown = bar.label;
    auto& close = Kit::CloseButton(root, Place::TopRight({-90, -90}, Kit::kRoundButtonSize));
    close.object.name = "CloseAdvert";
    close.Wire(card, &AdvertCard::Close);
}

}  // namespace

void AdvertCardPresenter::Awake() {
    PlaceholderAds::Instance().OnCardRequested.Subscribe(*this, [this](AdFormat format) {
        Instantiate({"AdvertCard", [format](Object& root) { AdvertCardLayout(root, format); }}, object);
    });
}

}  // namespace Systems
