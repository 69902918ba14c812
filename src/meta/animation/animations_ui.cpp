/*
 * Starts tweens for popups, panels and ornaments; only the content animation is a task that can be
 * awaited.
 */
#include "meta/animation/animations_ui.h"

#include "core/panels/base_panel.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"

namespace Systems {

void AnimationsUI::PopupAnimation(Object& popup) {
    Systems::PopupAnimation(popup);
}

void AnimationsUI::TransitionToFullScreenPopUp(Image& panel, float time) {
    constexpr Color kDeepBlue = Color::Hex(0x00377B);
    Tweens::Tint(panel, kDeepBlue, time);
}

void AnimationsUI::PopupPanelFade(Image& panel) {
    constexpr float kAlpha = 0.5f;
    constexpr float kSeconds = 0.5f;
    panel.color = Color::Hex(0x000000, 0);
    Tweens::Fade(panel, kAlpha, kSeconds);
}

Task<> AnimationsUI::PopupContentAnimation(Object& content) {
    constexpr float kGrowSeconds = 0.5f;
    constexpr int kGapMs = 150;
    // Copied as references because the loop below pauses between children, and the popup may lose
    // some meanwhile; the check for null skips those.
    const std::vector<Ref<Object>> children(content.Children().begin(), content.Children().end());
    for (const Ref<Object>& child : children) child->SetActive(false);
    for (const Ref<Object>& child : children) {
        if (!child) continue;
        // Read before it is zeroed, since this is the size to grow back to.
        const Vec3 scale = child->LocalScale();
        child->SetLocalScale(0);
        child->SetActive(true);
        Tweens::Scale(child, scale, kGrowSeconds);
        co_await Delay(kGapMs);
    }
}

void AnimationsObject::RotateLoop(Object& turned) {
    constexpr float kHalfTurnSeconds = 2;
    const Vec3 angles = glm::degrees(glm::eulerAngles(turned.Rotation()));
    // Incremental loops go on from where the last one ended: starting at 0, y reaches -180 after 2
    // seconds and -360 after 4, without jumping back.
    Tweens::Rotate(turned, {angles.x, -180, angles.z}, kHalfTurnSeconds)
        .Easing(Ease::Linear)
        .Loops(kForever, Loop::Incremental);
}

}  // namespace Systems
