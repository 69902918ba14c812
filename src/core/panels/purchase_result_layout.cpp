/*
 * Builds the success and failure popups from one shared layout, with a ResultLook supplying what
 * differs between them. The panel component is added first, because the buttons are wired to it
 * and it receives the animation that it later plays.
 */
#include "core/panels/purchase_result_panels.h"
#include "core/panels/scene_ui.h"
#include "core/sound/sound_components.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"

namespace Systems {
namespace {

// What tells one result from the other: clip names an animation of the rig, while sound is played
// whenever the popup is enabled.
struct ResultLook {
    const char* title;
    const char* message;
    const char* clip;
    const char* sound;
    Kit::Palette titlePalette;
};

void BuildResult(PurchaseResultPanel& panel, const ResultLook& look) {
    Object& root = panel.object;
    const auto popup =
        Kit::Popup(root, {.title = look.title, .height = 1060, .titlePalette = look.titlePalette});
    // The popup has a canvas order of its own, 70, so it lies over the scene's popups at 0 but
    // under the toast at 80 and the blocker at 90.
    root.Add<Canvas>(CanvasOrder::kPurchaseResult);
    root.Add<PlaySoundOnEnable>(look.sound, 0.5f);

    Kit::Rays(popup.paper, Place::Top({0, -260}, {540, 540}));
    Object& nubo = Kit::Group(popup.paper, Place::Top({0, -250}, {440, 440}), "Nubo");
    panel.animation = nubo.Add<BaseSpineAnimation>(nubo.Add<Rig>("rigs/nubo"), look.clip);
    popup.Message(look.message);
    popup.MainButton("Okay").Wire(panel, &PurchaseResultPanel::DeActivate);
    popup.close.Wire(panel, &PurchaseResultPanel::DeActivate);
}

}  // namespace

void PurchaseSuccessfulLayout(Object& root) {
    BuildResult(root.Add<PurchaseSuccessfulPanel>(),
                {"Thank You!", "Your purchase was successful. Enjoy!", "win", "purchase", Kit::kGold});
    Kit::Confetti(root);
}

void PurchaseFailedLayout(Object& root) {
    BuildResult(root.Add<PurchaseFailedPanel>(),
                {"Purchase Failed", "The purchase was not completed. Please try again later.", "sad_sigh",
                 "denied", Kit::kRed});
}

}  // namespace Systems
