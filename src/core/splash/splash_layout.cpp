/*
 * Builds the splash scene: the two managers, the backdrop and logo, the progress bar, the failure
 * notice and the two panels. Each Add function creates its object under the canvas, hands the
 * buttons to its component and leaves the object inactive. AddSplashScreen then gives the managers
 * references to these parts. From there the managers decide what is shown and when.
 */
#include "core/splash/splash_screen_manager.h"
#include "core/splash/splash_screen_panel_manager.h"
#include "core/splash/splash_screen_panels.h"
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "platform/device/settings.h"

namespace Systems {
namespace {

void AddNubo(Kit::Parent parent, Place place, std::string_view clip) {
    Kit::Group(parent, place, "Nubo").Add<Rig>("rigs/nubo").Play(clip, true);
}

ConsentPanel& AddConsentPanel(Object& canvas) {
    Object& root = canvas.AddChild("ConsentPanel");
    // With no close button, accepting is the only way past this panel.
    const auto popup = Kit::Popup(root, {.title = "Welcome!", .height = 1200, .closable = false});
    Kit::Rays(popup.paper, Place::Top({0, -230}, {520, 520}));
    AddNubo(popup.paper, Place::Top({0, -220}, {420, 420}), "wave");
    Kit::Body(popup.paper, Place::BottomBand(190, 200, 50),
              "To play, please read and accept our Terms of Service and Privacy Policy.");

    auto& panel = root.Add<ConsentPanel>();
    panel.termsOfServiceLink = Settings::Text("link.terms");
    panel.privacyPolicyLink = Settings::Text("link.privacy");
    Object& links = Kit::RowOf(popup.paper, Place::BottomBand(120, 50), 24);
    panel.termsOfConditionButton = Kit::TextButton(links, Place::Sized(320, 120), "Terms", Kit::kBlue);
    panel.privacyPolicyButton = Kit::TextButton(links, Place::Sized(320, 120), "Privacy", Kit::kBlue);
    panel.acceptButton = popup.MainButton("Accept");
    // The panel stays hidden until the panel manager activates it. Left active, it would count as
    // showing and hide the progress bar.
    root.SetActive(false);
    return panel;
}

NewVersionPanel& AddNewVersionPanel(Object& canvas) {
    Object& root = canvas.AddChild("NewVersionPanel");
    const auto popup = Kit::Popup(root, {.title = "New Version", .height = 1040});
    popup.Hero("icons/gift");
    popup.Message("A new Stackmoor is here. Update for the latest levels and surprises!", 200);

    auto& panel = root.Add<NewVersionPanel>();
    Object& buttons = Kit::RowOf(popup.footer, Place::Fill(), 20);
    panel.btnCancel = Kit::TextButton(buttons, Place::Sized(330, 160), "Later", Kit::kGold);
    panel.btnUpdate = Kit::TextButton(buttons, Place::Sized(420, 160), "Update");
    // The popup's own close button is kept as well, since the panel subscribes to it and treats it
    // like "Later".
    panel.btnClose = popup.close;
    root.SetActive(false);
    return panel;
}

// This is a plain object and not a SplashScreenPanel, so it takes no part in the queue or in the
// count of checks. It offers no button, as the splash goes no further once it is shown.
Object& AddFailureNotice(Object& canvas) {
    Object& root = canvas.AddChild("LevelsFailed");
    const auto popup = Kit::Popup(root, {.title = "Oh no!", .height = 900, .footer = 0, .closable = false});
    AddNubo(popup.paper, Place::Top({0, -230}, {420, 420}), "sad_cry");
    popup.Message("The levels could not be loaded. Please start the game again, or reinstall it.", 230);
    root.SetActive(false);
    return root;
}

void AddArt(Object& canvas) {
    canvas.AddChild("Backdrop", Place::Fill()).Add<Image>("brand/splash", Image::Fit::Cover);
    Kit::Breathe(Kit::Icon(canvas, Place::Centre({0, 520}, {960, 560}), "brand/logo"), 0.02f);
}

}  // namespace

void AddSplashScreen(Object& scene) {
    // The panel manager wakes first: the splash manager's checks report to it.
    auto& panels = scene.AddChild("SplashScreenPanelManager").Add<SplashScreenPanelManager>();
    auto& splash = scene.AddChild("SplashScreenManager").Add<SplashScreenManager>();

    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    AddArt(canvas);
    const Kit::BarParts bar = Kit::ProgressBar(canvas, Place::Bottom({0, 130}, {700, 70}));
    splash.progressBar = bar.object;
    splash.progressFill = bar.fill;
    splash.failureNotice = AddFailureNotice(canvas);

    // The size of this dictionary is also the number of reports the panel manager waits for. An
    // entry without a check that reports would keep the queue from ever starting.
    panels.splashPanelDict[SplashScreenPanelType::Consent] = AddConsentPanel(canvas);
    panels.splashPanelDict[SplashScreenPanelType::VersionUpdate] = AddNewVersionPanel(canvas);
    // This list sets the order on screen, whichever check reports first: consent, then the version
    // offer. A type left out of it would never be queued, even if requested.
    panels.orderedPanelList = {SplashScreenPanelType::Consent, SplashScreenPanelType::VersionUpdate};
}

}  // namespace Systems
