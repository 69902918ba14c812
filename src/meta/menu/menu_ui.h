// The frame of the menu scene, and the places in it that features fill. A feature is one function that takes
// a MenuUi, called from app/scenes/menu_scene.cpp:
//
//     void AddCoinSafe(const MenuUi& menu) {
//         BasePanel& popup = menu.AddPopup("CoinSafePopup", CoinSafeLayout);
//         menu.AddSideButton({.name = "CoinSafe", .art = "safe/icon", .unlockedLevel = 11}).Opens(popup);
//     }
#pragma once

#include "core/navigation/navigation_controller.h"
#include "kit/kit.h"
#include "meta/start/menu_starter_tutorials.h"

namespace Systems {

class BasePanel;
class PlayButton;

// The canvas order of the blocker that is up while rewards fly in. UIManager's own lies above it.
inline constexpr int kMenuBlockerOrder = 40;

struct SideButtonLook {
    std::string name;
    Sprite art;
    std::string caption;
    Kit::Side side = Kit::Side::Right;
    Kit::Palette palette = Kit::kPurple;
    int unlockedLevel =
        0;  // It shows once so many levels are completed. The collection has a rule of its own.
    MenuStarterTutorialType tutorial = MenuStarterTutorialType::None;  // The one that points it out.
};

// A feature's way in, in one of the home page's two columns.
struct SideButton {
    Object& object;  // Hide this one: the column closes up.
    Kit::PushButton& button;
    EventUnlocker& unlocker;
    MenuEventItem& item;
    Kit::Side side;

    void Opens(BasePanel& popup) const;
};

struct MenuUi {
    Object& scene;
    Object& canvas;
    MenuPages pages;
    Object& overlays;  // Over the pages and their bar, under the popups.
    Object& popups;

    // The home page, from back to front.
    Object& map;
    Object& events;  // The two columns. Its top edge makes room for the prize bar.
    Object& leftColumn;
    Object& rightColumn;
    Object& top;  // The counters, the settings button and the prize bar.
    Kit::IconAndLabel lives;
    Kit::IconAndLabel coins;
    Kit::IconAndLabel stars;
    Object& taskSlot;  // Beside the play button.
    PlayButton& play;
    Object& flyIns;

    // Hidden, for UIManager::Open: the panel that the layout gives its root, or a PlainPopup.
    BasePanel& AddPopup(std::string name, const Layout& layout) const;
    // Below those added before it.
    SideButton AddSideButton(const SideButtonLook& look) const;
};

MenuUi AddMenuUi(Object& scene);

// Have a button open or close a popup made by AddPopup.
void OpensPopup(Button& button, BasePanel& popup);
void ClosesPopup(Button& button, Object& popup);

}  // namespace Systems
