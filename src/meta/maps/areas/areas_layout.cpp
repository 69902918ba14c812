// The areas page, and the view of a completed map that opens from it.
#include "meta/maps/areas/area_base.h"
#include "meta/maps/areas/area_map_spawner.h"
#include "meta/maps/areas/meta_item_viewer.h"
#include "meta/maps/maps_layout.h"
#include "meta/menu/menu_ui.h"

namespace Systems {
namespace {

constexpr Vec2 kCardSize{860, 810};
// Serves both as the spacing between cells in AddPage and as the height of each cell's divider, so
// the two change together.
constexpr float kGap = 130;

// Builds the lock, the bar and the completed part on the same card, each under an object of its
// own, so a state can be shown by switching whole objects. The seal and the view button are
// children of completedContent and go with it.
void AddStateParts(AreaCell& cell, Object& card) {
    cell.lockedContent = Kit::Icon(card, Place::Centre({0, 20}, {220, 220}), "icons/lock").object;

    const auto bar = Kit::ProgressBar(card, Place::Bottom({-20, 112}, {600, 80}), Kit::kGreen);
    Kit::Icon(bar.object, Place::Right({10, 10}, {150, 150}), "icons/chest_gold");
    cell.currentContent = bar.object;
    cell.fillImage = bar.fill;
    cell.fillText = bar.label;

    cell.completedContent = Kit::Group(card, Place::Fill(), "Completed");
    Image& seal = Kit::Shape(*cell.completedContent, Place::BottomLeft({116, 126}, {130, 130}), "ui/disc");
    Kit::Icon(seal, Place::Fill(16), "icons/tick");
    cell.viewButton =
        Kit::TextButton(*cell.completedContent, Place::BottomRight({-200, 120}, {290, 130}), "View");
    // Hangs on the card itself and not in a state's part, so it does not depend on which part is
    // shown.
    cell.loadingIndicator = Kit::Spinner(card).object;
}

void CellLayout(Object& root) {
    auto& cell = root.Add<AreaCell>();
    root.SetSize(kCardSize);
    // The offset is -130 / 2 + 22 = -43, which puts the dots in the gap below the card, towards
    // the area before it.
    cell.divider = Kit::ColumnOf(root, Place::Bottom({0, -kGap / 2 + 22}, {40, kGap}), 14);
    for (int dot = 0; dot < 2; dot++) Kit::Shape(*cell.divider, Place::Sized(28, 28), "ui/disc");

    cell.lockedFrame = Kit::Skin("card", Kit::kGrey);
    cell.unlockedFrame = Kit::Skin("card", Kit::kGold);
    cell.frameImage = Kit::Card(root, Place::Centre({0, 0}, kCardSize));
    Object& card = cell.frameImage->object;
    Object& window = Kit::Group(card, Place::Fill({22, 124, 22, 36}), "Window");
    // The mask is on the window and not on the card, so it clips the picture but not the header or
    // the number badge, which are children of the card.
    window.Add<Mask>(26);
    cell.areaImage = window.AddChild("Picture", Place::Fill()).Add<Image>(Sprite(), Image::Fit::Cover);
    cell.headerText = Kit::Label(card, Place::Top({0, -74}, {740, 90}), "", 68).SingleLine();
    cell.areaNoText = Kit::Badge(card, Place::Top({0, 6}, {230, 68}), "", Kit::kBlue).label;
    cell.headerLockedFontData = {Kit::Outlined(Kit::kGrey)};
    cell.headerUnlockedFontData = {Kit::Outlined(Kit::kGold)};
    cell.areaNoUnlockedFontData = {Kit::Outlined(Kit::kBlue)};
    // The only one of the four that gives a colour besides its outline.
    cell.areaNoLockedFontData = {Kit::Outlined(Kit::kBlue), Color::Hex(0xD5E2FF)};
    AddStateParts(cell, card);
}

// Both jump buttons share one arrow glyph and differ by its angle, 180 at the top and 0 at the
// bottom. Only the icon is turned, so the button itself keeps its place.
Button& AddJumpButton(Object& content, std::string name, Place place, float arrowAngle) {
    Kit::PushButton& button = Kit::RoundButton(content, place, Kit::Glyph("arrow"));
    button.object.name = std::move(name);
    button.icon->object.SetAngle(arrowAngle);
    return button;
}

void AddPage(Object& root) {
    const auto page = Kit::Page(root, {.title = "Areas", .backdrop = Kit::kSky, .closable = false});
    auto& areas = root.Add<AreaBase>();
    areas.areaCell = {"AreaCell", CellLayout};
    areas.scrollRect = Kit::Group(page.content, Place::Fill(), "List").Add<ScrollView>();
    // The reversed order puts the first area at the bottom, which is why the top button is the one
    // that leads to the last. The bottom padding includes kNavBarHeight, so the first area can be
    // scrolled clear of the navigation bar.
    areas.areaPageContent = areas.scrollRect->LineUp(
        {.spacing = kGap, .padding = {0, 110, 0, kNavBarHeight + 110}, .reverse = true});
    constexpr Vec2 kSize{104, 104};
    areas.topButton = AddJumpButton(page.content, "ToLastArea", Place::TopRight({-58, -100}, kSize), 180);
    areas.bottomButton =
        AddJumpButton(page.content, "ToFirstArea", Place::BottomRight({-58, kNavBarHeight + 140}, kSize), 0);
    areas.loadingIndicator = Kit::Spinner(page.content).object;
}

}  // namespace

void AddAreas(const MenuUi& menu) {
    AddPage(Kit::Group(menu.pages.areas, Place::Fill(), "AreaBase"));

    Object& view = Kit::Group(menu.overlays, Place::Fill(), "AreaView");
    view.Add<AreaMapSpawner>().mapParent = Kit::Group(view, Place::Fill(), "Map");
    view.Add<MetaItemViewer>();
    auto& panel = view.Add<AreaMapPanel>();
    // The areas page lies inside the PageView, so the search upwards finds the scroll that must
    // not move while an area is viewed.
    panel.horizontalScroll = menu.pages.areas.GetInParents<PageView>();
    panel.exitButtonObject = Kit::Group(view, Place::Fill(), "Exit");
    // Hidden until AreaMapPanel::SetViewing turns it on. The panel sits on the view and not on
    // this object, so it stays active and can hear that a map has been spawned.
    panel.exitButtonObject->SetActive(false);
    // On the same object as the button, so that both come and go together and taps are kept off
    // the menu during a view.
    panel.exitButtonObject->Add<Blocker>();
    panel.exitButton =
        Kit::CloseButton(*panel.exitButtonObject, Place::TopRight({-100, -110}, Kit::kRoundButtonSize));
}

}  // namespace Systems
