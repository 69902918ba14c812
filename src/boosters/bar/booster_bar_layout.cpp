/*
 * Builds the booster bar and fills in the settings and effect templates of its items. AddItem
 * makes what the slots have in common, a usable view and a locked view over the same area, of
 * which the item later shows one. AddBoosterBar then adds what is particular to each booster and
 * gives its button to the bar. The lit bomb's layout is here too, passed to the bomb booster as a
 * template.
 */
#include "boosters/bar/bar_boosters.h"
#include "boosters/bar/bomb_object.h"
#include "boosters/bar/booster_bar.h"
#include "boosters/effects/bar_effects.h"
#include "economy/shop/extra_credit_config.h"
#include "kit/kit.h"
#include "level/arena/arena_metrics.h"

namespace Systems {
namespace {

constexpr Vec2 kItemSize{184, 150};
// From centre to centre: with items 184 wide, 52 is left between neighbours.
constexpr float kItemPitch = 236;
// Used both for the time added and for the effect that shows it, so the two agree.
constexpr float kExtraSeconds = 15;

// One place for the stock, the plus and the infinity sign, which take turns there.
Place BadgePlace() {
    return Place::BottomRight({-4, 26}, {72, 72});
}

void AddUnlockedView(BoosterBarItem& item) {
    auto& button = Kit::SquareButton(item, Place::Fill(), item.shopItem.icon);
    button.object.name = item.shopItem.key;
    button.icon->object.SetPlace(Place::Centre({0, 12}, {128, 128}));
    button.tapMargin = 14;
    item.useButton = button;
    // The button itself is the unlocked view, so hiding it on a locked item takes away the tap as
    // well.
    item.unlocked = button.object;

    item.unlockedText = Kit::Badge(*button.face, BadgePlace(), "").label;
    item.addButton = Kit::Badge(*button.face, BadgePlace(), "", Kit::kGreen).object;
    Kit::Icon(*item.addButton, Place::Fill(18), Kit::Glyph("plus"));
    item.infinite = Kit::Badge(*button.face, BadgePlace(), "", Kit::kGold).object;
    Kit::Icon(*item.infinite, Place::Fill(10), "boosters/infinity");
    // Off from the start, because UpdateUnlockedText reads it to decide whether the stock may
    // show.
    item.infinite->SetActive(false);
}

// Has no button, so a locked item does nothing when tapped. SetupItem fills in the empty label.
void AddLockedView(BoosterBarItem& item) {
    item.locked = Kit::Shape(item, Place::Fill(), Kit::Skin("button", Kit::kNavy)).object;
    Kit::Icon(*item.locked, Place::Centre({0, 30}, {76, 76}), "icons/lock");
    item.lockedText = Kit::Label(*item.locked, Place::Centre({0, -28}, {160, 50}), "", 38);
}

template <class Item>
Item& AddItem(Object& bar, int slot, ExtraCreditConfigKeys pack) {
    const ShopItem shopItem = ExtraCreditConfigDataManager::Item(pack);
    // Slots 0 to 3 lie evenly about the middle, at x = -354, -118, 118 and 354.
    const Place place = Place::Centre({(slot - 1.5f) * kItemPitch, -2}, kItemSize);
    Item& item = Kit::Group(bar, place, shopItem.key + "Item").Add<Item>();
    // Has to be set before the views are added, since AddUnlockedView reads its icon and key.
    item.shopItem = shopItem;
    AddUnlockedView(item);
    AddLockedView(item);
    return item;
}

void BombLayout(Object& root) {
    auto& bomb = root.Add<BombObject>();
    // The default force is 0, which would push nothing. The radii and the fuse time keep their
    // defaults.
    bomb.explosionForce = 620;
    bomb.endExplosion = {"Explosion", BoosterEffects::Explosion};
    // The loop starts with the bomb, and DecideFuseSound only mutes or unmutes it.
    bomb.fuseAudioSource = root.Add<AudioSource>(
        AudioSource::Settings{.clip = "fuse", .volume = 0.2f, .loop = true, .playOnEnable = true});
    BoosterEffects::LitBomb(root);
}

}  // namespace

void AddBoosterBar(Object& screen) {
    Object& strip = Kit::Group(screen, Place::BottomBand(Arena::kBoosterBarHeight), "BoosterBar");
    Kit::Well(strip, Place::Fill({0, 0, 0, -60}), Kit::kShade.WithAlpha(0.5f));
    auto& bar = strip.Add<BoosterBar>();

    auto& hint = AddItem<Hint>(strip, 0, ExtraCreditConfigKeys::Hint);
    hint.localParticle = {"HintMark", BoosterEffects::HintMark};
    hint.globalParticle = {"HintFlash", BoosterEffects::HintFlash};
    bar.hintButton = hint.useButton;

    auto& magnet = AddItem<Magnet>(strip, 1, ExtraCreditConfigKeys::Magnet);
    magnet.magnetParticle = {"MagnetField", BoosterEffects::MagnetField};
    magnet.pulledParticle = {"MagnetTrail", BoosterEffects::MagnetTrail};
    bar.magnetButton = magnet.useButton;

    auto& time = AddItem<TimeBooster>(strip, 2, ExtraCreditConfigKeys::TimeBooster);
    time.timeAmount = kExtraSeconds;
    // At 16 seconds gained each second, the 15 extra ones are counted up in a little under one
    // second.
    time.timeGrowthRate = 16;
    time.objectPool = Kit::Group(screen, Place::Fill(), "TimeGains").Add<ObjectPool>();
    // Keeps a reference to the item, so the item must exist for as long as the pool may build from
    // this.
    const auto timeGain = [&time](Object& root) {
        BoosterEffects::TimeGain(root, time.object, kExtraSeconds);
    };
    // TimeBooster::Activate asks for index 0, so this entry has to stay first.
    time.objectPool->pools = {{{"TimeGain", timeGain}, 3}};
    bar.timeBoosterButton = time.useButton;

    auto& bomb = AddItem<Bomb>(strip, 3, ExtraCreditConfigKeys::Bomb);
    bomb.bombDelayMS = 220;
    bomb.bombObj = {"LitBomb", BombLayout};
    bar.bombButton = bomb.useButton;
}

}  // namespace Systems
