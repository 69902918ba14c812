/*
 * Checks two ways of changing pages: the menu's navigation bar, driven by real taps and swipes in
 * a started game, and the Tabber component, built by hand from three tabs and pages. Both tests
 * compare what is visible with the page that should be current.
 */
#include "core/navigation/navigation_controller.h"
#include "core/navigation/tabbers.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using Navigation = GameTest;

TEST_F(Navigation, TheBarFollowsTapsAndSwipes) {
    StartInMenu();
    const NavigationController& bar = *NavigationController::Instance();
    // Waits for the bar to come to rest, then checks that the highlight is within one unit of the
    // icon and that no other item shows its caption.
    const auto expectOn = [&](int page) {
        Wait(1.5f);
        EXPECT_EQ(NavigationController::CurrentPanel, page);
        EXPECT_NEAR(bar.object.Find("Highlight")->Position().x, bar.navigationItems[page]->icon->Position().x,
                    1);
        for (const auto& item : bar.navigationItems)
            EXPECT_EQ(item->caption->IsActive(), item->index == page);
    };
    expectOn(MenuPage::kHome);
    Drag({450, 480}, {100, 480}, 0.2f);
    expectOn(MenuPage::kTeams);
    Tap("Shop");
    expectOn(MenuPage::kShop);
}

// A page that can be told to turn down its activation.
struct Page : TabPage {
    bool accepts = true;
    void Setup() override {}
    bool OnPageActivated(int) override { return accepts; }
};

TEST(Tabber, ShowsOnePageAndStaysWhenTheNextRefuses) {
    auto& tabber = Scenes::Current().AddChild("Tabs").Add<Tabber>();
    std::vector<Ref<Page>> pages;
    for (int i = 0; i < 3; ++i) {
        Object& tab = tabber.object.AddChild("Tab");
        pages.push_back(tabber.object.AddChild("Page").Add<Page>());
        tabber.buttonToPanels.push_back({{nullptr, tab.Add<Button>(), tab.Add<Image>()}, pages.back()});
    }
    // One sprite per tab, for each of the two states.
    tabber.defaultSprites.resize(3);
    tabber.selectedSprites.resize(3);
    tabber.initialPage = pages[1];
    pages[2]->accepts = false;
    // Draws the pages as text: "-x-" means that just the middle one is visible.
    const auto shown = [&] {
        std::string marks;
        for (const auto& page : pages) marks += page->object.IsActive() ? 'x' : '-';
        return marks;
    };

    // Nothing can be shown before Initialize, even a valid index.
    EXPECT_FALSE(tabber.SetActivePage(0));
    tabber.Initialize();
    EXPECT_EQ(shown(), "-x-");
    tabber.buttonToPanels[0].first.button->Click();
    // Page 2 refuses by itself; 3 and -1 lie outside the three tabs. Page 0 has to stay visible
    // after all of them.
    for (const int refused : {2, 3, -1}) EXPECT_FALSE(tabber.SetActivePage(refused));
    EXPECT_EQ(shown(), "x--");
    EXPECT_TRUE(tabber.buttonToPanels[1].first.button->IsInteractable());
}

}  // namespace
}  // namespace Systems
