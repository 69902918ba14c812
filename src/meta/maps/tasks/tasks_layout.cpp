// The task button, the task menu, and all that flies between them and the map.
#include "boosters/meta_tutorial/meta_tutorial_manager.h"
#include "core/panels/ui_manager.h"
#include "engine/animation/animator.h"
#include "meta/maps/maps_layout.h"
#include "meta/maps/tasks/meta_item_builder.h"
#include "meta/maps/tasks/meta_menu.h"
#include "meta/maps/tasks/meta_menu_manager.h"
#include "meta/maps/tasks/meta_menu_star.h"
#include "meta/maps/tasks/meta_task_button_manager.h"
#include "meta/menu/menu_interface_updater.h"
#include "meta/menu/menu_ui.h"

namespace Systems {
namespace {

// The button in a cell is 10 shorter, 196 - 10 = 186, which leaves a gap between one task and the
// next.
constexpr float kCellHeight = 196;
// The overlays lie under the popups, so whatever has to show above an open menu gets a canvas of
// its own with this order. It stays below kMenuBlockerOrder, which is 40.
constexpr int kOverPopupsOrder = 10;

// Serves both the tick of a finished task and the chest. It destroys itself, so whoever spawns one
// need not keep track of it.
void BurstLayout(Object& root) {
    root.SetSize(Vec2(170));
    Kit::StarBurst(root);
    DestroyAfter(&root, 1);
}

// Lays out one row of the task menu and hands its parts to MetaMenuCell. The name and the price
// are left empty here, as the same layout serves every task.
void CellLayout(Object& root) {
    auto& cell = root.Add<MetaMenuCell>();
    root.SetSize({760, kCellHeight});
    cell.canvasGroup = root.Add<CanvasGroup>();
    cell.layoutElement = root.Add<LayoutElement>(LayoutElement::Options{.minSize = {0, kCellHeight}});
    Kit::PushButton& button = Kit::BareButton(root, Place::TopBand(kCellHeight - 10), "Task");
    Image& card = Kit::Card(*button.face, Place::Fill());
    Kit::Well(card, Place::Left({100, 6}, {150, 140}), Color::Hex(0xBDEBFF));
    cell.itemButton = button;
    cell.itemImage = Kit::Icon(card, Place::Left({100, 10}, {160, 160}));
    cell.itemName = Kit::Body(card, Place::Fill({196, 20, 250, 34}), "", 46).Align(TextAlign::Left);

    const Place price = Place::Right({-130, 6}, {210, 124});
    // The star and the number are children of this shape, so hiding the one object takes the whole
    // price away.
    cell.costGroup = Kit::Shape(card, price, Kit::Skin("button", Kit::kGreen)).object;
    Kit::Icon(*cell.costGroup, Place::Centre({-42, 10}, {74, 74}), "icons/star");
    cell.itemCost =
        Kit::Label(*cell.costGroup, Place::Centre({42, 10}, {86, 80}), "", 60, Kit::Outlined(Kit::kGreen));
    // The tick has the same place as the price, so one can take over from the other without moving
    // anything. It also serves as the parent for its burst, which therefore appears where the tick
    // is.
    cell.checkMarkTransform = cell.particleParent = Kit::Icon(card, price, "icons/tick").object;
    cell.checkMarkTransform->SetActive(false);
    cell.checkmarkParticle = {"TickBurst", BurstLayout};
}

void AddMascot(Object& root, Object& behind) {
    // Goes on the root, where AddPopup looks for a BasePanel as soon as the layout has run. The
    // mascot itself hangs behind the window.
    auto& menu = root.Add<MetaMenu>();
    menu.nuboAnimation = behind.AddChild("Nubo", Place::Top({-130, 180}, {384, 320})).Add<Rig>("rigs/nubo");
    menu.happyLoop = {0,
                      {{"Rest", {"idle", "idle_look", "idle_sway"}}, {"Joy", {"happy_jump", "happy_clap"}}}};
    menu.danceLoop = {1, {{"Dance", {"dance_sway", "dance_hop"}}}};
}

// Gives the tutorial's hint.
Object& TaskMenuLayout(Object& root, MetaMenuManager& manager) {
    const auto popup = Kit::Popup(root, {.title = "Tasks", .height = 1170, .width = 940, .footer = 0});
    // Window and backdrop move by the same amount, or the mascot and the hint would lose their
    // place beside the window.
    for (Object* part : {&popup.window, &popup.behind}) part->SetAnchoredPosition({0, -90});
    ClosesPopup(popup.close, root);
    AddMascot(root, popup.behind);

    const auto bar = Kit::ProgressBar(popup.paper, Place::Top({-40, -112}, {660, 80}), Kit::kGreen);
    manager.chestFillImage = bar.fill;
    manager.chestFillText = bar.label;
    // The chest is a child of the bar. AddBuildFlow counts on that when it hangs the path's bend
    // on the chest's parent.
    manager.chestTransform = Kit::Group(bar.object, Place::Right({20, 10}, {170, 170}), "MapChest");
    // The sway is on the icon inside, so chestTransform itself keeps still as the end point of the
    // stars' path.
    Kit::Sway(Kit::Icon(*manager.chestTransform, Place::Fill(), "icons/chest_gold"), 3, 2.4f);
    manager.metaMenuCellParent =
        Kit::ScrollColumn(popup.paper, Place::Fill({0, 190, 0, 8}), 0, {22, 6, 22, 6}).content;

    const Place hint = Place::Top({250, 220}, {400, 190});
    // Left active here; AddTutorial hides it later and passes it to the tutorial.
    return Kit::Bubble(popup.behind, hint, "Tap a task to build it with your stars!", Kit::Side::Left).object;
}

void NotEnoughStarsLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Need Stars!", .height = 1020});
    popup.Hero("icons/star");
    popup.Message("Beat levels to earn stars,<br>and use them to build!");
    ClosesPopup(popup.MainButton("Continue"), root);
    ClosesPopup(popup.close, root);
}

// Nests the button in three layers, each with one job: MetaContent is shown or hidden, Pulse is
// scaled by the tween, and Pressed carries the animator. Merging two of them would let the tween
// and the animator work on the same object.
MetaTaskButtonManager& AddTaskButton(Object& slot) {
    auto& tasks = slot.Add<MetaTaskButtonManager>();
    tasks.metaContent = Kit::Group(slot, Place::Fill(), "MetaContent");
    // Hidden until MetaTaskButtonManager::Register shows it.
    tasks.metaContent->SetActive(false);
    tasks.buttonParent = Kit::Group(*tasks.metaContent, Place::Fill(), "Pulse");
    Object& pressed = Kit::Group(*tasks.buttonParent, Place::Fill(), "Pressed");
    pressed.Add<Animator>("rigs/task_button");

    Kit::PushButton& button = Kit::TextButton(pressed, Place::Fill(), "", Kit::kGold);
    button.object.name = "TaskButton";
    Kit::Icon(*button.face, Place::Left({74, 14}, {104, 104}), "tasks/build_hammer").object.SetAngle(18);
    // Both captions share one place and style, so swapping them does not shift the text. The first
    // starts empty because SetButtonState writes it; the second never changes its words, so only
    // its object is kept, to be shown or hidden.
    const auto addCaption = [&](std::string text) -> Text& {
        return Kit::Label(*button.face, Place::Fill({128, 22, 26, 48}), text, 68, Kit::Outlined(Kit::kGold));
    };
    tasks.mainButton = button;
    tasks.defaultText = addCaption("");
    tasks.consumedText = addCaption("ALL BUILT").object;
    tasks.purchasableNotification = Kit::CornerBadge(*button.face).object;
    Kit::Breathe(*tasks.purchasableNotification, 0.1f, 1.1f);
    tasks.newAreaParticles = Kit::Sparkles(pressed).object;
    return tasks;
}

void FlyingStarLayout(Object& root) {
    root.SetSize(Vec2(104));
    root.Add<Image>("icons/star", Image::Fit::Contain);
    root.Add<MetaMenuStar>();
}

void StarTrailLayout(Object& root) {
    // Switched off before the looping particles are added, so that a trail does not emit until
    // someone activates it.
    root.SetActive(false);
    root.Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle", "ui/star"},
                                              .colors = {Kit::kGold.top, kWhite},
                                              .looping = true,
                                              .rate = 20,
                                              .spacing = 14,
                                              .radius = {0, 22},
                                              .life = {0.3f, 0.55f},
                                              .size = {30, 60},
                                              .spin = {-200, 200},
                                              .sizeOverLife = {1, 0}});
    Kit::Glow(root, Place::Sized(220, 220));
    Kit::Spin(Kit::Icon(root, Place::Sized(96, 96), "icons/star"), 0.7f);
}

// Ties the star counter, the chest and the task button together for the flights. It reads
// manager.chestTransform and the fields of tasks, so TaskMenuLayout and AddTaskButton must have
// run before it.
void AddBuildFlow(const MenuUi& menu, MetaMenuManager& manager, MetaTaskButtonManager& tasks) {
    Object& flights = Kit::Group(menu.overlays, Place::Fill(), "TaskStars");
    flights.Add<Canvas>(kOverPopupsOrder);
    auto& stars = manager.object.Add<MetaMenuStarManager>();
    stars.starText = menu.stars.label;
    stars.star = {"Star", FlyingStarLayout};
    stars.starHolder = flights;
    // Three points: the star counter, a bend and the chest. The first two are empty groups of no
    // size, used as markers; being children of the counter and of the progress bar, they move
    // along with them.
    stars.starPath = {
        Kit::Group(menu.stars.object, Place::Left({10, 0}, {0, 0}), "FirstPoint"),
        Kit::Group(*manager.chestTransform->Parent(), Place::Right({-260, 330}, {0, 0}), "Bend"),
        manager.chestTransform};

    auto& builder = manager.object.Add<MetaItemBuilder>();
    builder.targetButton = tasks.mainButton->object;
    builder.starTrailTemplate = {"StarTrail", StarTrailLayout};
    builder.starParent = flights;
    // MetaContent is still inactive at this moment, so the search has to include hidden objects to
    // reach the animator on Pressed.
    builder.tasksButtonAnimator = tasks.buttonParent->GetInChildren<Animator>(Hidden::Include);
    builder.shootingStarClip = "shooting_star";
}

void AddTutorial(const MenuUi& menu, MetaMenuManager& manager, MetaTaskButtonManager& tasks, Object& hint) {
    Object& dim = Kit::Group(menu.overlays, Place::Fill(), "TutorialPanel");
    Kit::Dimmer(dim, Kit::kDimmed.WithAlpha(0.6f));
    dim.AddChild("Nubo", Place::Bottom({-290, 720}, {408, 340})).Add<Rig>("rigs/nubo").Play("talk", true);
    Kit::Bubble(dim, Place::Bottom({220, 750}, {560, 240}),
                "You have earned stars!<br>Let's build our village.", Kit::Side::Left);
    auto& tools = menu.scene.AddChild("TutorialTools").Add<TutorialTools>();
    tools.tutorialPanel = dim;
    tools.pointHandRight = Kit::PointingHand(dim, Place::Sized(0, 0));
    // The hand belongs to the dimmed panel, which lies under the popups. Its own canvas lifts it
    // above them, so it can also point at a task in the open menu.
    tools.pointHandRight->Add<Canvas>(kOverPopupsOrder);
    // The hint sits in the menu popup and the panel in the overlays, so neither hides the other
    // and both must be switched off.
    for (Object* hidden : {&dim, &hint}) hidden->SetActive(false);

    auto& tutorial = menu.scene.AddChild("MetaTutorial").Add<MetaTutorialManager>();
    tutorial.pointHandOffset = {24, -34, 0};
    tutorial.taskButton = tasks.mainButton;
    tutorial.taskButtonTransform = tasks.buttonParent;
    tutorial.metaMenuCells = manager.metaMenuCellParent;
    tutorial.metaMenuTutorialText = hint;
    MenuStarterTutorialPopups::Instance()->metaTutorialManager = tutorial.object;
}

}  // namespace

// Puts the whole feature together, in an order that matters: the menu popup comes first, since its
// layout fills in the chest, the cell parent and the hint that the later steps use. AddMenuUi must
// have made the MenuInterfaceUpdater by then.
void AddTasks(const MenuUi& menu) {
    auto& manager = menu.scene.AddChild("Tasks").Add<MetaMenuManager>();
    Object* hint = nullptr;
    // AddPopup runs the layout before it returns, so hint is set by the time it is dereferenced
    // below.
    manager.metaMenu =
        menu.AddPopup("MetaMenu", [&](Object& root) { hint = &TaskMenuLayout(root, manager); });
    manager.notEnoughBudgetPopup = menu.AddPopup("NotEnoughStarsPopup", NotEnoughStarsLayout);
    // One popup with two holders: the updater can show and hide the same object through
    // NotEnoughStarPopupUI.
    MenuInterfaceUpdater::Instance()->notEnoughStarPopup = manager.notEnoughBudgetPopup->object;
    manager.metaMenuCell = {"TaskCell", CellLayout};
    manager.chestParticle = {"ChestBurst", BurstLayout};
    manager.metaCompleteAudio = "task_complete";
    manager.starBar = menu.stars.object;

    MetaTaskButtonManager& tasks = AddTaskButton(menu.taskSlot);
    AddBuildFlow(menu, manager, tasks);
    AddTutorial(menu, manager, tasks, *hint);
}

}  // namespace Systems
