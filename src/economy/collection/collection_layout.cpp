/*
 * Builds the gem challenge's page and its side button in the menu. The page layout adds a
 * CollectionBase and hands it the texts and the list; the list makes its cards with the cell
 * layout, which hands each CollectionCell the parts that BindData fills later. Counts and hints
 * start empty here, because the components write them from the player record.
 */
#include "core/record/player_data_state.h"
#include "economy/collection/collection_data.h"
#include "economy/collection/collection_page.h"
#include "meta/menu/menu_interface_updater.h"
#include "meta/menu/menu_ui.h"
#include "meta/start/animation_updaters.h"
#include "meta/start/fly_ins.h"
#include "meta/start/menu_start_layout.h"

namespace Systems {
namespace {

constexpr float kBannerHeight = 380;

// Builds one card with the parts of all its states at once: tick, lock, rays, bar and claim
// button. BindData then switches them for the collection shown, so nothing here may depend on an
// index.
void CollectionCellLayout(Object& root) {
    auto& cell = root.Add<CollectionCell>();
    cell.tierFrame = Kit::Card(root, Place::Fill(), Kit::kBlue);
    Object& window = Kit::Well(root, Place::Fill({22, 22, 22, 136}), Kit::kShade.WithAlpha(0.3f)).object;
    cell.rays = Kit::Rays(window, Place::Sized(280, 280)).object;
    cell.reward = AddBoosterView(window, Place::Sized(200, 210));
    cell.tick = Kit::Icon(window, Place::BottomRight({-64, 60}, {110, 110}), "icons/tick").object;
    cell.lockedOverlay = Kit::Icon(window, Place::Sized(130, 130), "icons/lock").object;
    cell.numberText = Kit::Label(window, Place::TopLeft({40, -34}, {70, 50}), "", 38);

    const auto bar = Kit::ProgressBar(root, Place::Bottom({14, 80}, {240, 66}), Kit::kPurple);
    Kit::Icon(bar.object, Place::Left({-2, 0}, {80, 80}), "icons/gem");
    cell.fillBar = bar.fill;
    cell.costText = bar.label;
    // Shares the bar's height on the card and is larger, 300 by 112 against 240 by 66, so it takes
    // the bar's place while a claim is possible.
    cell.claimButton = Kit::TextButton(root, Place::Bottom({0, 80}, {300, 112}), "Claim");
    cell.claimButton->Wire(cell, &CollectionCell::Claim);
    Kit::Breathe(*cell.claimButton, 0.03f, 1.2f);
}

void CollectionPageLayout(Object& root) {
    const auto page =
        Kit::Page(root, {.title = "Gem Challenge", .palette = Kit::kPurple, .backdrop = Kit::kFestival});
    ClosesPopup(page.close, root);
    auto& collection = root.Add<CollectionBase>();

    // The offset is that of the banner's centre: half of 380 down, 190, puts its upper edge at the
    // top of the content.
    Object& banner =
        Kit::Group(page.content, Place::Top({0, -kBannerHeight / 2}, {1020, kBannerHeight}), "Banner");
    Kit::Rays(banner, Place::Left({220, -10}, {520, 520}));
    Image& hero = Kit::Icon(banner, Place::Left({220, -10}, {380, 320}), "economy/gem_hoard");
    Kit::Breathe(hero);
    Kit::Sparkles(hero);
    collection.hintText =
        Kit::Label(banner, Place::Right({-290, 50}, {560, 190}), "", 50, Kit::Outlined(Kit::kPurple));
    collection.gemText = Kit::Counter(banner, Place::Right({-280, -110}, {280, 92}), "icons/gem").label;

    // The second inset is the banner's height, so the tray begins where the banner ends. Change
    // the height through the constant, or the two will overlap or leave a gap.
    Object& tray =
        Kit::Well(page.content, Place::Fill({14, kBannerHeight, 14, -40}), Kit::kShade.WithAlpha(0.4f))
            .object;
    collection.list =
        Kit::Group(tray, Place::Fill(), "Collections")
            .Add<RecyclingList>(
                Template{"Collection", CollectionCellLayout},
                ListRows{.height = 410, .spacing = 16, .padding = {18, 20, 18, 70}, .columns = 3});
}

}  // namespace

void AddGemChallenge(const MenuUi& menu) {
    // Comes first, so that a lengthened track already has a current collection when the button and
    // page are built. The collections must be loaded by now: with an empty list the maximum is 0
    // and nothing is reopened.
    CollectionData::ReopenIfExtended();
    const SideButton side = menu.AddSideButton({.name = "GemChallenge",
                                                .art = "icons/gem",
                                                .side = Kit::Side::Left,
                                                .palette = Kit::kBlue,
                                                .tutorial = MenuStarterTutorialType::Collection});
    side.Opens(menu.AddPopup("CollectionPopup", CollectionPageLayout));

    const auto ribbon = Kit::Badge(*side.button.face, Place::Bottom({0, 20}, {190, 76}), "", Kit::kGold);
    ribbon.label.object.SetPlace(Place::Fill({14, 6, 14, 12}));
    // The updater receives the ribbon's image, its text and two skins, gold and green. The ribbon
    // itself is built without a text.
    const auto hud = MenuInterfaceUpdater::Instance();
    hud->collectionCardImage = ribbon.object.Get<Image>();
    hud->collectionText = ribbon.label.SetStyle(Kit::kOutlined).SetFontSize(36);
    hud->yellowRibbon = Kit::Skin("badge", Kit::kGold);
    hud->greenRibbon = Kit::Skin("badge", Kit::kGreen);

    // One label has two writers: the fly-in's text updater, added next, and the subscription
    // below, which covers claims.
    Text& gems = Kit::CornerBadge(*side.button.face, "", Kit::kPurple).label;
    AddFlyIn(side, AnimationType::Gem, "icons/gem").textUpdater =
        side.object.Add<AnimationTextUpdater>(AnimationType::Gem, gems);
    // The event comes after the price has left the record, so reading the gems here gives the
    // lowered count. The index it carries is not needed.
    CollectionUtils::OnCollectionChanged.Subscribe(gems, [&gems] { gems.SetNumber(Player().gem); });
}

}  // namespace Systems
