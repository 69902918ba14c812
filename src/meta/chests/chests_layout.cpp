/*
 * Builds the side buttons and popups of the star and level chests and hooks the task chest into
 * the steps after a win. AddChests is the entry: it passes each event chest's art, look and popup
 * layout to AddEventChest, which ties button, bar and fly-in together. The popup layouts are only
 * handed over as templates, and both go through AddPanel for the parts they share.
 */
#include "meta/chests/chests_layout.h"

#include "engine/base/enum_names.h"
#include "meta/chests/chest_panels.h"
#include "meta/chests/chests.h"
#include "meta/maps/areas/meta_end_animation_panel.h"
#include "meta/start/menu_start_layout.h"

namespace Systems {
namespace {

constexpr char kLevelChest[] = "icons/chest_blue";
constexpr char kStarChest[] = "icons/chest_purple";

// Panel must offer DeActivate, since the close button and the main button both lead to it. The
// panel comes back by reference so that the caller can fill in the fields that differ.
template <class Panel>
Panel& AddPanel(Object& root, const Kit::PopupParts& popup, Sprite chest) {
    auto& panel = root.Add<Panel>();
    Kit::Sparkles(popup.Hero(chest, 400));
    popup.close.Wire(panel, &Panel::DeActivate);
    popup.MainButton("Continue").Wire(panel, &Panel::DeActivate);
    return panel;
}

void LevelChestPanelLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Level Chest", .height = 1020});
    // The message's text object is kept as txtDesc, while the star popup's message is a fixed line
    // whose result is dropped.
    AddPanel<LevelChestPanel>(root, popup, kLevelChest).txtDesc = popup.Message("", 140);
}

void StarChestPanelLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Star Chest", .height = 1140, .palette = Kit::kPurple});
    auto& panel = AddPanel<StarChestPanel>(root, popup, kStarChest);
    const auto bar = Kit::ProgressBar(popup.paper, Place::Bottom({20, 235}, {580, 84}));
    Kit::Icon(bar.object, Place::Left({0, 4}, {130, 130}), "icons/star");
    panel.imgProgress = bar.fill;
    panel.txtProgress = bar.label;
    popup.Message("Collect stars to open!", 120);
}

template <class Kind>
void AddEventChest(const MenuUi& menu, AnimationType type, const char* picture, ChestLook look, Sprite earned,
                   Template panel) {
    const SideButton side = menu.AddSideButton({.name = std::string(EnumName(type)),
                                                .art = picture,
                                                .side = Kit::Side::Left,
                                                .palette = Kit::kPaper});
    side.button.icon->object.name = "Chest";
    const auto bar = Kit::ProgressBar(*side.button.face, Place::Bottom({0, 14}, {176, 54}));
    bar.label.object.SetPlace(Place::Fill({10, 2, 10, 6}));
    bar.label.SetFontSize(Kit::kSmallSize);

    auto& chest = side.object.Add<Kind>();
    chest.chestObject = ChestObject::Of(look);
    chest.chestButton = side.button;
    chest.chestAnimator = side.button.object.Add<Animator>("rigs/chest_button");
    chest.progressText = bar.label;
    // One image serves as progress fill and as ribbon, so a ribbon sprite set later also changes
    // the look of the bar.
    chest.progressFill = chest.ribbonImage = bar.fill;
    chest.loadingRibbonSprite = Kit::Skin("bar_fill", Kit::kGold);
    chest.openRibbonSprite = Kit::Skin("bar_fill", Kit::kGreen);
    chest.chestPanel = std::move(panel);
    chest.fillUpdater = side.object.Add<AnimationFillUpdater>(type, bar.fill, bar.label);
    // The chest and the fly-in share one updater, so it has to exist before this line, and both
    // act on the same bar.
    AddFlyIn(side, type, earned).fillUpdater = chest.fillUpdater;
}

}  // namespace

void AddChests(const MenuUi& menu) {
    AddEventChest<StarChest>(menu, AnimationType::StarChest, kStarChest, ChestLook::Purple, "icons/star",
                             {"StarChestPanel", StarChestPanelLayout});
    AddEventChest<LevelChest>(menu, AnimationType::LevelChest, kLevelChest, ChestLook::Blue, "icons/trophy",
                              {"LevelChestPanel", LevelChestPanelLayout});
    auto& taskChest = menu.scene.AddChild("TaskChest").Add<TaskChest>();
    taskChest.chestObject = ChestObject::Of(ChestLook::Gold);
    taskChest.metaCompletePanel = {"MetaEndAnimationPanel", MetaEndAnimationLayout};
    taskChest.metaCompletePanelParent = menu.overlays;
    // The check is passed as a function, so it runs when the step is considered and not while the
    // menu is built. The step reports true whatever OpenCurrentChest does.
    AddAfterWinStep(menu, {.state = MenuStarterState::Chest,
                           .order = 40,
                           .isDue = MenuStarterChestManager::CheckChests,
                           .show = [] {
                               MenuStarterChestManager::OpenCurrentChest();
                               return true;
                           }});
}

}  // namespace Systems
