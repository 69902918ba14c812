/*
 * Builds the coin and gem displays of level scenes and panels. The gem badge works through
 * GemManager, which AddLevelCurrencies creates and AddGemBadge then hands the badge and its label.
 * The wallet needs no manager: it reads the player record by itself.
 */
#include "economy/currencies/currencies_layout.h"

#include "core/record/player_data_state.h"
#include "economy/currencies/level_currencies.h"
#include "kit/kit.h"

namespace Systems {
namespace {

class Wallet : public Component {
public:
    explicit Wallet(Text& label) : _label(label) {}

    // Takes the coins at once when shown, so the label does not carry an old number until the next
    // update.
    void OnEnable() override { _label->SetNumber(_shown = Player().coin); }
    void Update() override {
        // Compares with the number last written, so the label is set again only after a change,
        // whichever code made it.
        if (_shown != Player().coin) OnEnable();
    }

private:
    Ref<Text> _label;
    int _shown = 0;
};

}  // namespace

void AddLevelCurrencies(Object& scene) {
    Object& currencies = scene.AddChild("Currencies");
    currencies.Add<CoinManager>();
    currencies.Add<GemManager>();
}

Object& AddGemBadge(Kit::Parent parent, Place place) {
    const auto badge = Kit::Counter(parent, place, "icons/gem");
    badge.object.name = "GemBadge";
    badge.object.SetActive(false);
    // GemManager has to exist by now, since the badge is stored in it. ShowBadge later fills the
    // label and reveals the badge.
    const auto gems = GemManager::Instance();
    gems->gemBadge = badge.object;
    gems->gemCountText = badge.label;
    return badge.object;
}

void GemBurstLayout(Object& root) {
    // A single burst of 14 pieces that destroys its object when done, so OnGemDetected can create
    // one per gem and forget it.
    root.Add<ParticleSystem>(ParticleSettings{.sprites = {"icons/gem", "ui/sparkle"},
                                              .burst = 14,
                                              .life = {0.6f, 0.9f},
                                              .speed = {500, 900},
                                              .spread = 90,
                                              .gravity = {0, -1600},
                                              .size = {40, 70},
                                              .spin = {-200, 200}},
                             ParticleSystem::WhenDone::Destroy);
}

Kit::IconAndLabel AddWallet(Kit::Parent parent, Place place) {
    const auto counter = Kit::Counter(parent, place, "icons/coin");
    counter.object.name = "Wallet";
    counter.object.Add<Wallet>(counter.label);
    return counter;
}

}  // namespace Systems
