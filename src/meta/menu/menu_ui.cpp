/*
 * Builds the fixed objects of the menu scene and returns a MenuUi full of references into them.
 * AddMenuUi makes the page, the columns, the counters and the play button first; the popup for
 * missing levels, the managers and the menu's start come last, because they take the finished
 * MenuUi. Features then call AddPopup and AddSideButton on it and join the two with Opens. The
 * struct owns none of the objects, so its references hold only while the scene does.
 */
#include "meta/menu/menu_ui.h"

#include "core/panels/scene_ui.h"
#include "core/panels/ui_manager.h"
#include "meta/animation/meta_ui_clean_animation.h"
#include "meta/animation/reward_pop.h"
#include "meta/menu/menu_interface_updater.h"
#include "meta/menu/play_button.h"
#include "meta/offer/event_timer.h"
#include "meta/start/menu_start_layout.h"

namespace Systems {
namespace {

constexpr Vec2 kSideButtonSize{164, 164};
constexpr float kColumnSpacing = 22;
constexpr float kCountersY = -80;
constexpr float kColumnsTop = 185;
constexpr float kButtonsY = kNavBarHeight + 175;
constexpr float kButtonsHeight = 185;
// Counts kButtonsY as the middle of the button row, hence half the height, plus a gap of 40. That
// makes 175 + 92.5 + 40 = 307.5 above the navigation bar.
constexpr float kColumnsBottom = kButtonsY + kButtonsHeight / 2 + 40;

// Makes a column smaller when more features are running than fit beside the map.
class ShrinkToFit final : public Component {
public:
    void LateUpdate() override {
        const float needed = object.Get<Column>()->ContentHeight(object.Size().x);
        // A column that needs 1000 but has 800 gets a scale of 0.8. An empty one needs 0 and takes
        // the other branch, so there is no division by zero.
        const float scale = needed > object.Size().y ? object.Size().y / needed : 1;
        // The scale is uniform, so comparing x is enough. It is written only when it differs, and
        // returns to 1 once the buttons fit again.
        if (scale != object.LocalScale().x) object.SetLocalScale(scale);
    }
};

// The edge is 0 for the left column and 1 for the right, and it sets anchor, pivot and the sign of
// the margin alike. A height of 0 between anchors 0 and 1 means as tall as the parent. With the
// pivot at the top outer corner, ShrinkToFit draws the column in towards that corner.
Object& AddColumn(Object& events, std::string name, float edge) {
    constexpr float kMargin = 26;
    const Place place{.anchorMin = {edge, 0},
                      .anchorMax = {edge, 1},
                      .pivot = {edge, 1},
                      .offset = {edge == 0 ? kMargin : -kMargin, 0},
                      .size = {kSideButtonSize.x, 0}};
    Object& column = Kit::Group(events, place, std::move(name));
    column.Add<Column>(Line{.spacing = kColumnSpacing, .gather = Gather::Top});
    column.Add<ShrinkToFit>();
    return column;
}

Kit::IconAndLabel AddCounter(Object& top, std::string name, float x, float width, Sprite icon) {
    const Kit::IconAndLabel counter = Kit::Counter(top, Place::Top({x, kCountersY}, {width, 78}), icon);
    counter.object.name = std::move(name);
    return counter;
}

void AddManagers(const MenuUi& menu, Object& bottom) {
    Object& managers = menu.scene.AddChild("MenuManagers");
    auto& hud = managers.Add<MenuInterfaceUpdater>();
    hud.coinText = menu.coins.label;
    hud.starBarText = menu.stars.label;

    auto& slide = managers.Add<MetaUICleanAnimation>();
    slide.topElements = {menu.top};
    slide.leftElements = {menu.leftColumn};
    slide.rightElements = {menu.rightColumn};
    // The bottom row is not part of MenuUi, so it comes in as a parameter; the navigation bar
    // slides out with it.
    slide.bottomElements = {bottom, menu.pages.navBar};

    managers.Add<EventAnimations>();
    managers.Add<EventTimer>();
}

}  // namespace

MenuUi AddMenuUi(Object& scene) {
    const SceneUi ui = AddSceneUi(scene);
    ui.canvas.name = "Canvas Base";
    const MenuPages pages = AddMenuPages(ui.screen);
    Object& home = pages.home;

    Object& map = Kit::Group(home, Place::Fill(), "Map");
    map.Add<Mask>();
    Object& events = Kit::Group(home, Place::Fill({0, kColumnsTop, 0, kColumnsBottom}), "Events");
    Object& top = Kit::Group(home, Place::TopBand(kColumnsTop), "Top");
    Object& bottom = Kit::Group(home, Place::Bottom({0, kButtonsY}, {920, kButtonsHeight}), "Bottom");

    // The initialisers run in the order written, and several of them create objects. FlyIns is
    // therefore the last child of the home page and lies over the rest of it; Overlays likewise
    // comes after the pages.
    const MenuUi menu{
        .scene = scene,
        .canvas = ui.canvas,
        .pages = pages,
        .overlays = Kit::Group(ui.screen, Place::Fill(), "Overlays"),
        .popups = ui.popups,
        .map = map,
        .events = events,
        .leftColumn = AddColumn(events, "LeftColumn", 0),
        .rightColumn = AddColumn(events, "RightColumn", 1),
        .top = top,
        .lives = AddCounter(top, "Lives", -368, 250, "icons/heart"),
        .coins = AddCounter(top, "Coins", -48, 290, "icons/coin"),
        .stars = AddCounter(top, "Stars", 280, 190, "icons/star"),
        .taskSlot = Kit::Group(bottom, Place::Left({200, 0}, {400, kButtonsHeight}), "TaskSlot"),
        .play = AddPlayButton(bottom, Place::Right({-245, 0}, {490, kButtonsHeight})),
        .flyIns = Kit::Group(home, Place::Fill(), "FlyIns"),
    };
    // The const covers the references and not what they refer to, so the button can still be given
    // its popup here.
    menu.play.noLevelPopup = menu.AddPopup("NoLevelPopup", NoLevelLayout);
    AddManagers(menu, bottom);
    AddMenuStart(menu);
    return menu;
}

BasePanel& MenuUi::AddPopup(std::string name, const Layout& layout) const {
    Object& popup = Kit::Group(popups, Place::Fill(), std::move(name));
    popup.SetActive(false);
    // Runs at once and not on first opening, so variables that a layout captures by reference are
    // filled when AddPopup returns.
    layout(popup);
    if (auto* panel = popup.Get<BasePanel>()) return *panel;
    return popup.Add<PlainPopup>();
}

SideButton MenuUi::AddSideButton(const SideButtonLook& look) const {
    Object& column = look.side == Kit::Side::Left ? leftColumn : rightColumn;
    // There are two objects for each feature: the slot holds the place in the column and carries
    // the unlocker, while the button inside it carries the event item.
    Object& slot = Kit::Group(column, Place::Centre({0, 0}, kSideButtonSize), look.name + "Slot");
    auto& button = Kit::FeatureButton(slot, Place::Centre({0, 0}, kSideButtonSize), look.art, look.caption,
                                      look.palette);
    button.object.name = look.name;

    // The tutorial type also picks the unlocking rule: Collection gets its own, and all others,
    // None included, go by level.
    const bool isCollection = look.tutorial == MenuStarterTutorialType::Collection;
    auto& unlocker = slot.Add<EventUnlocker>(
        look.unlockedLevel, isCollection ? UnlockedEventType::Collection : UnlockedEventType::LevelBased);
    auto& item = button.object.Add<MenuEventItem>();
    item.eventTransform = item.eventObject = button.object;
    item.eventButton = button;
    if (look.tutorial != MenuStarterTutorialType::None) {
        // Keyed by tutorial type, so a second side button with the same type would take the first
        // one's place in both tables.
        MenuStarterTutorialManager::Instance()->unlockers[look.tutorial] = unlocker;
        MenuStarterTutorialPopups::Instance()->events[look.tutorial] = item;
    }
    return {slot, button, unlocker, item, look.side};
}

void SideButton::Opens(BasePanel& popup) const {
    OpensPopup(button, popup);
}

void OpensPopup(Button& button, BasePanel& popup) {
    // UIManager is looked up at the click, so it need not exist yet while the layout is being
    // built.
    button.Wire(popup, [](BasePanel& opened) { UIManager::Instance()->Open(opened); });
}

void ClosesPopup(Button& button, Object& popup) {
    button.Wire(popup, &UIManager::ExitPopUp);
}

}  // namespace Systems
