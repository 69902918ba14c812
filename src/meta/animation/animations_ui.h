// The animations that the menu's popups and ornaments share.
#pragma once

#include "core/common/singleton.h"
#include "engine/ui/image.h"

namespace Systems {

namespace AnimationKeys {
inline constexpr char StarCloudsAnimation[] = "StarCloudsAnimation";
inline constexpr char AreaViewAnimation[] = "AreaViewAnimation";
}  // namespace AnimationKeys

namespace AnimationsUI {
void PopupAnimation(Object& popup);
void TransitionToFullScreenPopUp(Image& panel, float time);
void PopupPanelFade(Image& panel);
// Hides the children, then grows them back one after another.
Task<> PopupContentAnimation(Object& content);
}  // namespace AnimationsUI

namespace AnimationsObject {
void RotateLoop(Object& turned);
}

}  // namespace Systems
