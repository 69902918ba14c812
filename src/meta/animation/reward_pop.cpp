/*
 * Plays a reward's pop as a chain of awaited steps: prepare, appear, shake, pause, jump, then
 * punch the counter. RewardPop holds the tweens of the picture and text, while EventAnimations
 * supplies the timing, sounds and particles.
 */
#include "meta/animation/reward_pop.h"

#include "engine/animation/animator.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"

namespace Systems {

// Resets what an earlier pop left behind, since Hide only deactivates the parts; Appear relies on
// starting from zero scale and alpha.
void RewardPop::Prepare(int amount) const {
    image->object.SetActive(true);
    image->object.SetLocalScale(0);
    image->color.a = 0;
    text->object.SetActive(true);
    text->SetText("+{0}", amount);
    text->color.a = 0;
}

// The three tweens run side by side for the same time, so awaiting the returned one covers them
// all. JumpHome does likewise.
Tween RewardPop::Appear(float scale, float seconds) const {
    Tweens::Fade(text, 1, seconds);
    Tweens::Scale(image->object, scale, seconds).Easing(Ease::Flash);
    return Tweens::Fade(image, 1, seconds);
}

Tween RewardPop::JumpHome(float jumpPower, float textHeight, float seconds) const {
    Tweens::LocalMoveY(text->object, textHeight, seconds);
    Tweens::Fade(text, 0, seconds);
    // Zero in local space is the parent's middle, the landing place.
    return Tweens::LocalJump(image->object, Vec3(0), jumpPower, 1, seconds).Easing(Ease::InSine);
}

void RewardPop::Hide() const {
    text->object.SetActive(false);
    image->object.SetActive(false);
}

bool PlayPunched(const Object& object) {
    Animator* animator = object.GetInParents<Animator>();
    if (!animator || !animator->HasClip("Punched")) return false;
    animator->Play("Punched");
    return true;
}

Task<> EventAnimations::PlayEventAnimation(Ref<Object> spawn, int amount) {
    constexpr int kPauseMs = 250;
    const RewardPop pop{spawn->Children().at(0)->Get<Image>(), spawn->Children().at(1)->Get<Text>()};
    const Ref<Object> particles = spawn->Children().at(2);
    pop.Prepare(amount);
    particles->SetActive(false);
    // Shown only after its parts are reset, so the previous pop's final look does not flash up.
    spawn->SetActive(true);

    co_await pop.Appear(1, spawnTime);
    SoundManager::PlaySound(appearSound);
    co_await Tweens::ShakeScale(pop.image->object, shakePower, shakeTime);
    co_await Delay(kPauseMs);
    // The object may have been destroyed during the pause.
    if (!spawn) co_return;
    co_await pop.JumpHome(jumpPower, textFlyPower, jumpTime);

    // Without a "Punched" clip the parent is punched by a tween instead.
    if (!PlayPunched(*spawn)) Tweens::PunchScale(spawn->Parent(), punchPower, punchTime);
    SoundManager::PlaySound(punchSound);
    pop.Hide();
    particles->SetActive(true);
}

void EventAnimations::Start() {
    constexpr float kTrialDelay = 2;
    if (isTesting) After(*this, kTrialDelay, [this] { PlayEventAnimation(spawnTransform, spawnAmount); });
}

}  // namespace Systems
