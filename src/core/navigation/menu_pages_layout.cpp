/*
 * Builds the menu's five pages and the navigation bar that switches between them. AddMenuPages
 * creates the pages, then AddBar adds the bar with its sliding highlight, its controller and one
 * item for each entry of kPages. A single index ties everything together: it picks the name and
 * icon, the slot on the bar and the page to open. Changing the order therefore means changing
 * kPages, MenuPage and the AddPage calls together.
 */
#include "core/navigation/navigation_controller.h"
#include "kit/kit.h"

namespace Systems {
namespace {

struct PageLook {
    const char* name;
    const char* icon;
};

// In the order of MenuPage.
constexpr PageLook kPages[] = {{"Shop", "icons/nav_shop"},
                               {"Ranks", "icons/nav_leaderboard"},
                               {"Home", "icons/nav_home"},
                               {"Teams", "icons/nav_team"},
                               {"Areas", "icons/nav_areas"}};
// Taken from the table, so that slots and items follow its length; the AddPage calls below do not.
constexpr int kPageCount = std::size(kPages);
constexpr float kRimHeight = 10;

// Gives each index an equal share of the bar's width: index 2 of 5 spans 0.4 to 0.6.
Place Slot(int index) {
    return Place::Between({float(index) / kPageCount, 0}, {float(index + 1) / kPageCount, 1});
}

NavigationItem& AddItem(Object& bar, int index) {
    auto& item = bar.AddChild(kPages[index].name, Slot(index)).Add<NavigationItem>();
    // The item hands this number to SelectPanel when pressed, so it must equal the item's position
    // in navigationItems.
    item.index = index;
    item.btn = item.object.Add<Button>();
    item.icon = Kit::Icon(item, Place::Centre({0, -4}, {140, 140}), kPages[index].icon).object;
    Text& caption = Kit::Label(item, Place::Bottom({0, 38}, {200, 56}), kPages[index].name, 44,
                               Kit::Outlined(Kit::kBlue));
    item.caption = caption.SingleLine().object;
    // Captions start hidden; SetPageActive shows the one that belongs to the current page.
    item.caption->SetActive(false);
    return item;
}

Object& AddBar(Object& screen, PageView& pages) {
    Object& bar = Kit::Group(screen, Place::BottomBand(kNavBarHeight), "NavBar");
    bar.Add<Blocker>();
    bar.Add<Image>(Image::Gradient{Lerp(Kit::kBlue.top, Kit::kBlue.bottom, 0.5f), Kit::kBlue.bottom});
    bar.AddChild("Rim", Place::TopBand(kRimHeight)).Add<Image>(Kit::kBlue.edge);

    auto& slide = bar.Add<NavBarSlide>();
    slide.menu = pages;
    slide.navBar = bar;
    // Anchored in the first slot, so that an offset of 0 means the first page and NavBarSlide only
    // has to add the distance to the right.
    slide.slide = Kit::Group(bar, Slot(0), "Highlight");
    // Its lower corners lie off the screen.
    Kit::Card(*slide.slide, Place::Fill({-14, -52, -14, -70}), Kit::kBlue);

    auto& controller = bar.Add<NavigationController>();
    // The controller's Awake reads both the page view and the item list, so both must be filled
    // before it runs.
    controller.scrollSnap = pages;
    for (int i = 0; i < kPageCount; ++i) controller.navigationItems.push_back(AddItem(bar, i));
    return bar;
}

}  // namespace

MenuPages AddMenuPages(Object& screen) {
    auto& pages = screen.AddChild("Pages", Place::Fill()).Add<PageView>(MenuPage::kHome);
    // A braced list is evaluated from left to right. That fixes the order in which the pages are
    // added, and makes the bar only after all five exist.
    return {pages.AddPage("ShopPage"),  pages.AddPage("LeaderboardPage"), pages.AddPage("HomePage"),
            pages.AddPage("TeamsPage"), pages.AddPage("AreasPage"),       AddBar(screen, pages)};
}

}  // namespace Systems
