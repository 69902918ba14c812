/*
 * Plays particle bursts for a set time, flies an object to its target before its burst, and fades
 * text in or out through tweens.
 */
#include "core/widgets/celebrations.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"

namespace Systems {

Task<> Firework::Play() {
    particleSystem->Play();
    // Delay counts in milliseconds: a duration of 1.5 becomes 1500.
    co_await Delay(static_cast<int>(duration * 1000));
}

void MoveableFirework::Move(std::function<void()> onComplete) {
    object.SetPosition(_defaultPos);
    // Play is not awaited, so onComplete runs as the burst starts, not once duration has passed.
    Tweens::Move(object, target->Position(), movementDuration).Easing(ease).OnComplete([this, onComplete] {
        Play();
        if (onComplete) onComplete();
    });
}

void TextFade::FadeIn(std::function<void()> onComplete) {
    Tweens::Fade(txt, 1, fadeInDuration).Delay(fadeInDelay).Easing(ease).OnComplete(std::move(onComplete));
}

void TextFade::FadeOut(std::function<void()> onComplete) {
    Tweens::Fade(txt, 0, fadeOutDuration).Delay(fadeOutDelay).Easing(ease).OnComplete(std::move(onComplete));
}

void TextFade::OnEnable() {
    if (fadeInWhenEnable) FadeIn();
}

}  // namespace Systems
