/*
 * Plays the reward fly-ins as coroutines. OnEnable starts Play whenever a fly-in's object is
 * shown, and Play hides the object at its end, so the next showing runs it afresh. The star and
 * event fly-ins share their milestones: OnAppeared once the picture has grown, and OnArrived on
 * landing, which punches the target and refreshes its text and fill. The coin fly-in leaves
 * counting to the CoinAnimator and moves only its own text.
 */
#include "meta/start/fly_ins.h"

#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "economy/flights/coin_animator.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "meta/menu/menu_interface_updater.h"
#include "meta/start/menu_starter_animation_controller.h"

namespace Systems {
namespace {

constexpr float kVolume = 0.3f;

void Replay(Object& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

// Coins from around that place; the pool goes back to its own once the last has arrived.
Task<> SprayFrom(CoinAnimator& coins, Vec3 spawnPosition, int oldVal, int newVal) {
    coins.SetSpawnPositionCenter(spawnPosition);
    co_await coins.AnimateCoins(oldVal, newVal);
    coins.SetSpawnPositionCenter(coins.DefaultSpawnPositionCenter);
}

}  // namespace

std::vector<Vec3> PathAnimationUtils::GetPathArray(const std::vector<Ref<Object>>& transforms) {
    std::vector<Vec3> points;
    for (const Ref<Object>& transform : transforms) points.push_back(transform->Position());
    return points;
}

int MenuStarterAnimationBase::PendingAmount() const {
    return MenuStarterAnimationData::Pending(object.Get<AnimatedObject>()->animationType);
}

void MenuStarterAnimationBase::OnAppeared() const {
    Replay(*scalePunchParticle);
    SoundManager::PlaySound("reward_appear", kVolume);
}

void MenuStarterAnimationBase::OnArrived() const {
    // The plain scale punch is the fallback for a target for which PlayPunched returns false.
    if (!PlayPunched(*target)) Tweens::PunchScale(target, punchPower, punchDuration);
    Replay(*targetPunchParticle);
    SoundManager::PlaySound("reward_punch", kVolume);
    if (textUpdater) textUpdater->UpdateText();
    if (fillUpdater) fillUpdater->UpdateFill();
}

Routine MenuStarterStarAnimation::Play() {
    constexpr float kFlyingScale = 0.7f;
    constexpr int kLingerMs = 1000;
    std::vector<Vec3> points = PathAnimationUtils::GetPathArray(path);
    object.SetPosition(points.front());
    object.SetLocalScale(0);
    // The first point is where the picture appears, so only the points still to be travelled
    // remain. The path must not be empty, because front() needs an element.
    points.erase(points.begin());

    co_await Tweens::Scale(object, 1, scaleDuration).Easing(Ease::Flash);
    OnAppeared();
    co_await Tweens::PunchScale(object, -punchPower, punchDuration);
    co_await Seconds(afterScaleDuration);
    // Neither this nor the spin is awaited: both run beside the path tween for the same
    // moveDuration.
    Tweens::Scale(object, kFlyingScale, moveDuration);
    Tweens::Spin(image->object, {0, 0, -360 * rotationSpeed}, moveDuration).Easing(Ease::Linear);
    co_await Tweens::Path(object, points, moveDuration).Easing(moveEase);

    // Only the picture goes at once. The root stays for another second, so that the particle below
    // it can finish, and the picture is switched on again for the next flight just before the root
    // is hidden.
    image->object.SetActive(false);
    if (text) text->SetText("");
    OnArrived();
    co_await Delay(kLingerMs);
    image->object.SetActive(true);
    object.SetActive(false);
}

void MenuStarterEventAnimation::Awake() {
    _imagePosition = pop.image->object.LocalPosition();
    _textPosition = pop.text->object.LocalPosition();
}

Routine MenuStarterEventAnimation::Play() {
    pop.image->object.SetLocalPosition(_imagePosition);
    pop.text->object.SetLocalPosition(_textPosition);
    // Read before the first wait, because the controller zeroes the amount right after showing the
    // object.
    pop.Prepare(PendingAmount());

    co_await pop.Appear(_imageScale, scaleDuration);
    OnAppeared();
    co_await Tweens::ShakeScale(pop.image->object, punchPower, punchDuration);
    co_await Seconds(afterScaleDuration);
    Tweens::Scale(pop.image->object, 1, moveDuration).Easing(Ease::InSine);
    co_await pop.JumpHome(jumpPower, textFlyPower, moveDuration);

    OnArrived();
    object.SetActive(false);
}

// Needs pop, which AddFlyIn fills in after adding the component. The layout's 1.3 becomes the
// scale on appearing, and the flight shrinks it to 1.
void MenuStarterLeagueAnimation::Awake() {
    MenuStarterEventAnimation::Awake();
    _imageScale = pop.image->object.LocalScale().x;
}

Routine MenuStarterCoinAnimation::Play() {
    // Not awaited, so the text rises while the coins fly. The record already holds the new total,
    // hence the separate oldValue.
    SprayFrom(*CoinAnimator::Instance(), object.Position(), oldValue, Player().coin);

    flyingText->SetText("+{0}", earnValue);
    flyingText->color.a = 0;
    flyingText->object.SetAnchoredPosition({0, 0});
    Tweens::LocalMoveY(flyingText->object, textFlyOffset, textFlyDuration);
    Tweens::Fade(flyingText, 1, textFadeDuration);
    // With the defaults this waits 1.2 - 2 * 0.25 = 0.7 s, the fade-in included. The fade-out then
    // ends at 0.95 s, while the text is still rising.
    co_await Seconds(textFlyDuration - 2 * textFadeDuration);
    co_await Tweens::Fade(flyingText, 0, textFadeDuration);
    object.SetActive(false);
}

}  // namespace Systems
