/*
 * Builds the choice of boosters made before a level, each a tile with three faces: a toggle, a
 * gold one for unlimited use and a locked one. The first two lie under unlockedItem and the third
 * beside it, so lock and unlock come down to switching two objects. Between toggle and gold face,
 * the time view is given both to choose from. The finished items and the play button go to a
 * SelectBoosterPanel on the popup's root.
 */
#include "boosters/choice/choice_layout.h"

#include "boosters/catalogue/booster_data.h"
#include "boosters/choice/select_booster_panel.h"
#include "boosters/unlimited/time_mechanic_views.h"
#include "economy/shop/extra_credit_config.h"
#include "kit/kit.h"

namespace Systems {
namespace {

constexpr Vec2 kTileSize{196, 196};

// Returns the toggle's object, which AddItem gives to the time view as the counterpart of the
// unlimited tile.
Object& AddToggle(SelectBoosterItem& item) {
    auto& button = Kit::SquareButton(*item.unlockedItem, Place::Fill(), item.shopItem.icon);
    button.object.name = item.shopItem.key;
    item.primaryButton = button;
    item.primaryImage = button.frame;

    const auto badge = Kit::Badge(*button.face, Place::BottomRight({-14, 18}, {78, 78}), "");
    item.secondaryImage = badge.object.Get<Image>();
    // The count, the tick and the plus all lie on this one badge, so they are meant to be shown
    // one at a time.
    item.countText = badge.label;
    item.activeIcon = Kit::Icon(badge.object, Place::Fill(18), Kit::Glyph("tick")).object;
    item.buyIcon = Kit::Icon(badge.object, Place::Fill(20), Kit::Glyph("plus")).object;
    // The order matters: two skins for the button, then two for the badge, with green first in
    // both pairs.
    item.assets = {Kit::Skin("button", Kit::kGreen), Kit::Skin("button", Kit::kBlue),
                   Kit::Skin("badge", Kit::kGreen), Kit::Skin("badge", Kit::kRed)};
    return button.object;
}

void AddUnlimitedTile(SelectBoosterItem& item, BaseTimeMechanicView& view) {
    // Fills the same area as the toggle but is a plain shape, so a tap on it chooses nothing.
    Object& tile = Kit::Shape(*item.unlockedItem, Place::Fill(), Kit::Skin("button", Kit::kGold)).object;
    Kit::Icon(tile, Place::Centre({0, 16}, {136, 136}), item.shopItem.icon);
    Kit::Icon(Kit::Badge(tile, Place::TopRight({-14, -14}, {78, 78}), "", Kit::kPurple).object,
              Place::Fill(11), "boosters/infinity");
    view.txtRemainingTime = Kit::Label(Kit::Pill(tile, Place::Bottom({0, 10}, {190, 54}), Kit::kNavy.edge),
                                       Place::Fill(4), "", Kit::kSmallSize);
    view.objInfiniteField = tile;
    // When the unlimited period ends, the item sets itself up again, so the popup need not be
    // reopened to show the change.
    view.PeriodEnded.Subscribe(item, &SelectBoosterItem::Setup);
}

void AddLockedTile(SelectBoosterItem& item) {
    item.lockedItem = Kit::Shape(item, Place::Fill(), Kit::Skin("button", Kit::kGrey)).object;
    Kit::Icon(*item.lockedItem, Place::Centre({0, 34}, {100, 100}), "icons/lock");
    // Read once, while the tile is built, and from the table of pre-level boosters, not the bar's.
    // A key without a level leaves just the lock.
    if (const auto level = BoosterData::PreGameBoosters.LevelOf(item.shopItem.key)) {
        Kit::Label(*item.lockedItem, Place::Centre({0, -40}, {170, 54}), fmt::format("lvl {}", *level), 42,
                   Kit::Outlined(Kit::kGrey));
    }
}

// The view type is a parameter because each booster has its own for its unlimited period, while
// the rest of the tile is the same.
template <class UnlimitedView>
SelectBoosterItem& AddItem(Object& row, ExtraCreditConfigKeys pack) {
    auto& item = Kit::Group(row, Place::Centre({0, 0}, kTileSize), "BoosterToggle").Add<SelectBoosterItem>();
    item.shopItem = ExtraCreditConfigDataManager::Item(pack);
    // Must exist before AddToggle and AddUnlimitedTile, which both hang their parts on it.
    item.unlockedItem = Kit::Group(item, Place::Fill(), "Unlocked");
    auto& view = item.object.Add<UnlimitedView>();
    view.objRawField = AddToggle(item);
    AddUnlimitedTile(item, view);
    AddLockedTile(item);
    return item;
}

}  // namespace

void AddBoosterChoice(Object& popupRoot, Kit::Parent paper, Place place, Button& play) {
    Object& well = Kit::Well(paper, place).object;
    Kit::Body(well, Place::TopBand(64, 8, 20), "Select boosters:", 44);
    // Three tiles of 196 set 32 apart take 3 * 196 + 2 * 32 = 652, which fits the 720 of
    // kBoosterChoiceSize.
    Object& row = Kit::RowOf(well, Place::Fill({0, 70, 0, 14}), 32);

    auto& panel = popupRoot.Add<SelectBoosterPanel>();
    panel.playButton = play;
    panel.mushroomItem = AddItem<InfiniteMushroomBoosterView>(row, ExtraCreditConfigKeys::Mushroom);
    panel.lightningItem = AddItem<InfiniteLightningBoosterView>(row, ExtraCreditConfigKeys::LightningBooster);
    panel.freezerItem = AddItem<InfiniteFreezeTimeBoosterView>(row, ExtraCreditConfigKeys::FreezeTime);
}

}  // namespace Systems
