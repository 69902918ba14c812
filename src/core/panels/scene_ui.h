// The UI that every scene but the splash stands on: its canvas, popup layer, toast, blocker and UI manager.
#pragma once

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

// The orders of the canvases that lie over a scene's own, which is 0. Tutorials and the like go between.
namespace CanvasOrder {
inline constexpr int kPurchaseResult = 70;
inline constexpr int kToast = 80;
inline constexpr int kBlocker = 90;
inline constexpr int kLoadingScreen = 100;
}  // namespace CanvasOrder

// From back to front; what is instantiated under the BaseCanvas later comes in front of them all.
struct SceneUi {
    Object& canvas;
    Object& screen;  // For what is always there: pages, bars, the HUD.
    Object& popups;  // For what UIManager::GetPopup shows. Add them hidden.
};

// Call it first in a scene's layout, so that the canvas is awake when the features wake.
SceneUi AddSceneUi(Object& scene);

}  // namespace Systems
