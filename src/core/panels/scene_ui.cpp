/*
 * Assembles the UI objects of a scene and hands their references to UIManager and UIToolProvider.
 * The order in which children are added matters, as later ones lie in front: the screen, then the
 * popup layer, then the toast and blocker, which also have canvas orders of their own.
 */
#include "core/panels/scene_ui.h"

#include "core/panels/base_canvas.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/purchase_result_panels.h"
#include "core/panels/ui_manager.h"
#include "kit/backdrops.h"

namespace Systems {
namespace {

GenericFlyingText& AddToast(Object& canvas) {
    auto& toast = canvas.AddChild("Toast", Place::Centre({0, 60}, {860, 170})).Add<GenericFlyingText>();
    toast.object.Add<Canvas>(CanvasOrder::kToast);
    toast.fade = toast.object.Add<CanvasGroup>();
    // The plate is added before the label so that it lies behind the words. It starts at size
    // zero, and the toast fits it to each text.
    toast.plate = Kit::Well(toast, Place::Sized(0, 0), Kit::kNavy.edge.WithAlpha(0.92f)).object;
    toast.label = Kit::Label(toast, Place::Fill(), "", 52);
    return toast;
}

Object& AddBlocker(Object& canvas) {
    Object& blocker = canvas.AddChild("InteractionBlocker", Place::Fill());
    blocker.Add<Canvas>(CanvasOrder::kBlocker);
    blocker.Add<Blocker>();
    // UIManager::HoldBlocker looks for this component on the blocker, so the two must stay on the
    // same object.
    blocker.Add<HeldBlocker>();
    blocker.SetActive(false);
    return blocker;
}

}  // namespace

SceneUi AddSceneUi(Object& scene) {
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<BaseCanvas>();
    canvas.Add<MainCanvas>();
    const SceneUi ui{canvas, canvas.AddChild("Screen", Place::Fill()),
                     canvas.AddChild("Popups", Place::Fill())};

    auto& manager = scene.AddChild("UIManager").Add<UIManager>();
    manager.clickSound = {"click", 0.5f};
    manager.popupHolder = ui.popups;
    // Faint, because a popup of the kit brings a dimmer of its own.
    manager.popupPanel = Kit::Dimmer(ui.popups, Kit::kDimmed.WithAlpha(0.15f)).object;
    manager.popupPanel->SetActive(false);
    manager.interactionBlocker = AddBlocker(canvas);
    manager.purchaseSuccessfulPopup = {"PurchaseSuccessfulPopup", PurchaseSuccessfulLayout};
    manager.purchaseFailedPopup = {"PurchaseFailedPopup", PurchaseFailedLayout};

    auto& tools = manager.object.Add<UIToolProvider>();
    tools.FlyingText = AddToast(canvas);
    // Both components share one blocker object, so switching it through either affects the other.
    tools.interactionBlocker = manager.interactionBlocker;
    return ui;
}

}  // namespace Systems
