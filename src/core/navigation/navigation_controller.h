// The menu's row of pages, and the bar under it: a button for each page and a highlight that follows the
// scroll.
#pragma once

#include <vector>

#include "core/common/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"

namespace Systems {

namespace MenuPage {
inline constexpr int kShop = 0;
inline constexpr int kLeaderboard = 1;
inline constexpr int kHome = 2;
inline constexpr int kTeams = 3;
inline constexpr int kAreas = 4;
}  // namespace MenuPage

class NavigationItem : public Component {
public:
    int index = 0;
    Ref<Object> icon;
    Ref<Object> caption;  // Shown while it is selected.
    Ref<Button> btn;

    void Register();
    void SetPageActive(bool mkActive);
    void OnButtonPressed();

private:
    bool _isSelected = false;
    Vec3 _inactiveScale{1};
    float _inactiveY = 0;
};

class NavigationController : public MonoSingleton<NavigationController> {
public:
    static inline int CurrentPanel = 0;  // The page that was last reported centred.

    Ref<PageView> scrollSnap;
    std::vector<Ref<NavigationItem>> navigationItems;  // One for each page.
    float activateDuration = 0.2f;
    float activeOffsetY = 62;
    float activeScaleMultiplier = 1.4f;

    void SelectPanel(int idx) { scrollSnap->GoToPage(idx); }
    int CurrentPanelIndex() const { return scrollSnap->CentredPage(); }
    const std::vector<Ref<NavigationItem>>& GetNavigationItems() const { return navigationItems; }

    void Awake() override;

private:
    void OnPanelCentered(int centeredPanel, int selectedPanel);
};

class NavBarSlide : public Component {
public:
    Ref<PageView> menu;
    Ref<Object> navBar;
    Ref<Object> slide;

    void LateUpdate() override;
};

// Each page is as large as the screen; the bar covers the lowest kNavBarHeight of it.
struct MenuPages {
    Object& shop;
    Object& leaderboard;
    Object& home;
    Object& teams;
    Object& areas;
    Object& navBar;
};

inline constexpr float kNavBarHeight = 190;

MenuPages AddMenuPages(Object& screen);

}  // namespace Systems
