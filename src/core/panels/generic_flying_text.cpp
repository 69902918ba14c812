/*
 * Plays one reusable toast: Awake records its usual place, size and font size, and Animate starts
 * from those, applies what the caller overrides and runs the whole motion. The alpha of the fade
 * doubles as the state, since IsActivate reads it, so it must return to 0 at the end.
 */
#include "core/panels/generic_flying_text.h"

#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr float kOffsetY = 120;
constexpr float kScaleDuration = 0.15f;
constexpr float kFlyDuration = 0.6f;
constexpr float kWaitDuration = 1.2f;
constexpr float kFadeDuration = 0.35f;
constexpr Vec2 kPlateMargin{110, 60};
// Compared with a squared length, so a position within 0.00001 units of the origin counts as not
// given.
constexpr float kZeroLengthSquared = 1e-10f;

}  // namespace

void GenericFlyingText::Animate(std::string text, Vec3 position, Vec2 sizeDelta, float fontSizeMax) {
    InterruptAnimation();
    object.SetAnchoredPosition(_defaultPos);
    if (glm::dot(position, position) >= kZeroLengthSquared) object.SetPosition(position);
    object.SetSizeDelta(sizeDelta == Vec2(0) ? _defaultSizeDelta : sizeDelta);
    object.SetLocalScale(0);
    label->SetFontSize(fontSizeMax == kDefaultFontSize ? _defaultFontSizeMax : fontSizeMax);
    label->SetText(std::move(text));
    // Comes after the size, font size and text, since the plate is measured from them.
    FitPlate();
    fade->alpha = 1;

    // Pop, rise, wait and fade take 0.15 + 0.6 + 1.2 + 0.35 = 2.3 seconds. Being unscaled, the
    // toast also plays out while game time is stopped.
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(object, 1, kScaleDuration).Easing(Ease::Flash))
        .Append(Tweens::LocalMoveY(object, object.LocalPosition().y + kOffsetY, kFlyDuration)
                    .Easing(Ease::OutCubic))
        .Wait(kWaitDuration)
        .Append(Tweens::Value(*this, 1, 0, kFadeDuration, [this](float alpha) { fade->alpha = alpha; }))
        .Unscaled();
}

void GenericFlyingText::Show(std::string text) {
    if (const auto toast = Instance()) toast->Animate(std::move(text));
}

void GenericFlyingText::InterruptAnimation() {
    Tweens::Kill(object);
    fade->alpha = 0;
}

void GenericFlyingText::Awake() {
    _defaultPos = object.AnchoredPosition();
    _defaultSizeDelta = object.SizeDelta();
    _defaultFontSizeMax = label->GetFormat().size;
    label->SetText("");
    fade->alpha = 0;
}

void GenericFlyingText::FitPlate() {
    const Vec2 words{label->PreferredWidth(), label->PreferredHeight(object.Size().x)};
    // In a toast of 860 by 170, words of 300 by 60 get a plate of 410 by 120; longer words stop at
    // 970 by 230.
    plate->SetSize(glm::min(words, object.Size()) + kPlateMargin);
}

}  // namespace Systems
