/*
 * Creates the managers of the start sequence, their blockers and the fly-ins, and adds the
 * tutorial and popup steps. AddMenuStart has to run before the other public functions, since they
 * reach the managers through Instance() and file each fly-in under a group that it sets up. A
 * fly-in is built hidden and registered with the animation controller, which later shows it to
 * make it play. Steps go to MenuStarterManager, which runs them when the fly-ins are over.
 */
#include "meta/start/menu_start_layout.h"

#include "engine/base/enum_names.h"
#include "engine/ui/canvas.h"
#include "meta/start/menu_starter_animation_controller.h"
#include "meta/start/menu_starter_manager.h"
#include "meta/start/menu_starter_popup_manager.h"
#include "meta/start/menu_starter_tutorials.h"

namespace Systems {
namespace {

// The groups of fly-ins. The prizes come last, so that they find the coin counter settled.
enum Wave { kCurrencies, kButtons, kPrizeBar };

// The result is an index into animationGroups, so the enum and the list in AddMenuStart must keep
// the same order. Star gives 0, Gem gives 1 and SeasonalObject gives 2.
Wave WaveOf(AnimationType type) {
    if (type == AnimationType::Star || type == AnimationType::Coin) return kCurrencies;
    return type == AnimationType::SeasonalObject ? kPrizeBar : kButtons;
}

Object& Hide(Object& object) {
    object.SetActive(false);
    return object;
}

// The group is hidden before any animation component is added, because showing it is what starts
// Play. Within a wave, fly-ins play in the order in which they are added here.
Object& AddAnimatedObject(Object& parent, Place place, AnimationType type) {
    Object& flyIn = Hide(Kit::Group(parent, place, fmt::format("{}FlyIn", EnumName(type))));
    auto& group = MenuStarterAnimationController::Instance()->animationGroups[WaveOf(type)];
    group.animationGroup.push_back(flyIn.Add<AnimatedObject>(type));
    return flyIn;
}

// One burst sits below the fly-in and moves with it; the other sits below the target, since an
// event fly-in hides itself directly after OnArrived has started that burst.
void AddParticles(MenuStarterAnimationBase& flyIn, Place appearsAt, Object& target) {
    flyIn.target = target;
    flyIn.scalePunchParticle = Hide(Kit::StarBurst(flyIn, appearsAt).object);
    flyIn.targetPunchParticle = Hide(Kit::StarBurst(target, Place::Sized(220, 220)).object);
}

Object& AddBlocker(Object& canvas, std::string name) {
    Object& blocker = Hide(Kit::Group(canvas, Place::Fill(), std::move(name)));
    blocker.Add<Canvas>(kMenuBlockerOrder);
    blocker.Add<Blocker>();
    return blocker;
}

// The first due tutorial of a menu feature, or one popup by their priority.
void AddPromptSteps(const MenuUi& menu) {
    using enum MenuStarterState;
    // CheckTutorial runs once for isDue and again for show. Both calls agree, because the tutorial
    // is marked as seen only inside EnableTutorialPopupByType. Returning true uses up the one
    // question, so the popup step after it is passed over.
    AddAfterWinStep(menu, {.state = Tutorial,
                           .order = 20,
                           .isDue =
                               [] {
                                   return MenuStarterTutorialManager::Instance()->CheckTutorial() !=
                                          MenuStarterTutorialType::None;
                               },
                           .show =
                               [] {
                                   MenuStarterTutorialPopups::Instance()->EnableTutorialPopupByType(
                                       MenuStarterTutorialManager::Instance()->CheckTutorial());
                                   return true;
                               }});
    // There is no isDue here, because choosing a popup also marks it as shown. Choice and display
    // therefore happen in one call, and a false result leaves the question to a later step.
    AddAfterWinStep(menu, {.state = Popup, .order = 30, .show = [] {
                               return MenuStarterPopupManager::Instance()->ShowCurrentPopup();
                           }});
}

}  // namespace

void AddMenuStart(const MenuUi& menu) {
    Object& managers = menu.scene.AddChild("MenuStart");
    managers.Add<MenuManager>().interactionBlocker = AddBlocker(menu.canvas, "MenuBlocker");
    managers.Add<MenuStarterManager>().interactionBlocker =
        AddBlocker(menu.canvas, "MenuStarterBlocker").Add<HeldBlocker>();
    managers.Add<MenuStarterTutorialManager>();
    managers.Add<MenuStarterTutorialPopups>();
    managers.Add<MenuStarterPopupManager>();
    // One entry per Wave, in its order. With a star and coins due, the star starts at 0 s and the
    // coins at 0.35 s; after another 0.35 s and the 0.6 s duration, the buttons' wave begins at
    // 1.3 s. The last group needs no times, as the controller waits there for the prize bar
    // instead.
    managers.Add<MenuStarterAnimationController>().animationGroups = {
        {.duration = 0.6f, .inGroupDelay = 0.35f}, {.duration = 1.4f, .inGroupDelay = 0.15f}, {}};

    AddPathFlyIn(menu, AnimationType::Star, "icons/star", menu.stars.icon.object).textUpdater =
        menu.stars.object.Add<AnimationTextUpdater>(AnimationType::Star, menu.stars.label);

    // The group has no size: its position is the centre from which the coins are sprayed.
    auto& coins = AddAnimatedObject(menu.flyIns, Place::Centre({0, -330}, {0, 0}), AnimationType::Coin)
                      .Add<MenuStarterCoinAnimation>();
    // Clear of the coins, which appear around the middle and fly upward.
    Object& beside = Kit::Group(coins, Place::Centre({290, -40}, {0, 0}));
    coins.flyingText = Kit::Label(beside, Place::Sized(300, 130), "", 100, Kit::kGolden).SingleLine();
    AddPromptSteps(menu);
}

void AddAfterWinStep(const MenuUi&, AfterWinStep step) {
    MenuStarterManager::Instance()->AddStep(std::move(step));
}

MenuStarterEventAnimation& AddFlyIn(const SideButton& button, AnimationType type, Sprite picture) {
    // The root hangs below the button's object, so the controller can tell from its parent that
    // the button is hidden and drop the reward.
    Object& root = AddAnimatedObject(button.object, Place::Sized(0, 0), type);
    const bool isLeague = type == AnimationType::League;
    if (isLeague) MenuStarterAnimationController::Instance()->leagueAnimation = root;
    auto& flyIn = isLeague ? root.Add<MenuStarterLeagueAnimation>() : root.Add<MenuStarterEventAnimation>();

    // Points from the button towards the middle of the screen: on the left side the picture stands
    // at +200 and the text at +340, on the right side at -200 and -340.
    const float inward = button.side == Kit::Side::Left ? 1 : -1;
    const Place beside = Place::Centre({200 * inward, 0}, {130, 130});
    AddParticles(flyIn, beside, button.button.object);
    flyIn.pop = {Kit::Icon(root, beside, picture),
                 Kit::Label(root, Place::Centre({340 * inward, 0}, {160, 90}), "", Kit::kHeadingSize)};
    // Has to be set before the fly-in's Awake, which takes its appearing scale from here.
    if (isLeague) flyIn.pop.image->object.SetLocalScale(1.3f);
    return flyIn;
}

MenuStarterStarAnimation& AddPathFlyIn(const MenuUi& menu, AnimationType type, Sprite picture,
                                       Object& target) {
    Object& root = AddAnimatedObject(menu.flyIns, Place::Sized(220, 220), type);
    // Any type other than Star gets the seasonal object's variant, which does not spin, carries a
    // text and curves to the left.
    const bool isStar = type == AnimationType::Star;
    auto& flyIn =
        isStar ? root.Add<MenuStarterStarAnimation>() : root.Add<MenuStarterSeasonalObjectAnimation>();
    AddParticles(flyIn, Place::Sized(380, 380), target);
    flyIn.image = Kit::Icon(root, Place::Fill(), picture);
    if (!isStar) flyIn.text = Kit::Label(root, Place::Bottom({70, 0}, {220, 100}), "", Kit::kTitleSize);
    // With the default times before it, the picture lands 0.25 + 0.25 + 0.1 + 0.6 = 1.2 s after it
    // is shown.
    flyIn.moveDuration = 0.6f;
    const auto point = [&](Vec2 at) -> Object& {
        return menu.flyIns.AddChild("Path", Place::Centre(at, {0, 0}));
    };
    // Start, bend and end. The target itself is the last point, and since Play reads the positions
    // when the flight begins, the path ends where the target is at that moment.
    flyIn.path = {point({0, -60}), point({isStar ? 260 : -240, 260}), target};
    return flyIn;
}

}  // namespace Systems
