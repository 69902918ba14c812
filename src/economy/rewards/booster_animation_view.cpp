/*
 * Builds and plays the short shows for a reward, a lock and a burst. AnimationViewTemplate picks a
 * layout by type, and the layout adds the matching view and hands it its picture and text. The
 * caller then sets the amount and position and calls PlayAnimation last, because the movement is
 * reckoned from where the object stands at that moment. Each show destroys its own object at the
 * end.
 */
#include "economy/rewards/booster_animation_view.h"

#include "economy/rewards/booster_view.h"
#include "engine/tween/graphic_tweens.h"
#include "kit/kit.h"

namespace Systems {
namespace {

constexpr float kStartRise = 30;
constexpr float kScaleSeconds = 0.25f;
constexpr float kPunchPower = 0.15f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kRise = 170;
constexpr float kFadeSeconds = 0.5f;

// The lock lands to the right of its start and below it.
constexpr Vec3 kLockJump{130, -260, 0};
constexpr float kLockJumpHeight = 240;
constexpr float kLockSeconds = 0.6f;
constexpr float kBurstSeconds = 1;

void LockLayout(Object& root) {
    root.SetPlace(Place::Sized(100, 100));
    root.Add<LockAnimationView>().Image = Kit::Icon(root, Place::Fill(), "icons/lock");
}

void BurstLayout(Object& root) {
    Kit::StarBurst(root, Place::Sized(240, 240));
    root.Add<ParticleAnimationView>();
}

void RisingRewardLayout(Object& root, const std::string& key) {
    root.SetPlace(Place::Sized(190, 190));
    const auto reward = Kit::Reward(root, Place::Fill(), RewardIcon(key));
    auto& view = root.Add<BoosterAnimationView>();
    // SetAmount chooses the form of its text by this key, so it has to be set first.
    view.Type = key;
    view.Image = reward.icon;
    view.txt = reward.label;
}

}  // namespace

void BoosterAnimationView::SetAmount(int amount) {
    // A lock and a burst have no text, so an amount given to them is ignored.
    if (txt) txt->SetText(RewardAmountText(Type, amount));
}

void BoosterAnimationView::SetPosition(Vec3 position) {
    if (position != Vec3(0)) object.SetPosition(position);
}

void BoosterAnimationView::PlayAnimation(Callback onComplete) {
    object.SetLocalScale(0);
    // The start is raised by 30, and the last move adds 170 to that raised height, so the picture
    // ends 200 above where it was placed. The whole show takes 0.25 + 0.25 + 0.3 + 0.5 = 1.3
    // seconds.
    object.SetLocalPosition(object.LocalPosition() + Vec3(0, kStartRise, 0));
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(object, 1, kScaleSeconds).Easing(Ease::Flash))
        .Append(Tweens::PunchScale(object, -kPunchPower, kPunchSeconds))
        .Wait(kHoldSeconds)
        .Append(Tweens::AnchorMoveY(object, object.AnchoredPosition().y + kRise, kFadeSeconds)
                    .Easing(Ease::InSine))
        .Join(Tweens::Fade(Image, 0, kFadeSeconds).Easing(Ease::InQuad))
        .Join(Tweens::Fade(txt, 0, kFadeSeconds).Easing(Ease::InQuad))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // The callback runs while the object is still there; the lock below destroys itself
            // first.
            if (onComplete) onComplete();
            DeActivate();
        });
}

void LockAnimationView::PlayAnimation(Callback onComplete) {
    // Fade and jump run side by side for the same time, so the lock is gone from sight as it
    // lands.
    Tweens::Fade(Image, 0, kLockSeconds).Easing(Ease::InQuint);
    Tweens::LocalJump(object, object.LocalPosition() + kLockJump, kLockJumpHeight, 1, kLockSeconds)
        .Easing(Ease::Linear)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            DeActivate();
            if (onComplete) onComplete();
        });
}

void ParticleAnimationView::PlayAnimation(Callback) {
    // The burst ends by the clock and tells nobody, so a caller must not wait for its callback.
    DestroyAfter(&object, kBurstSeconds);
}

Template AnimationViewTemplate(std::string_view type) {
    // These two names are matched exactly, while reward keys may be in any case.
    if (type == "Lock") return {"Lock", LockLayout};
    if (type == "particle") return {"Burst", BurstLayout};
    if (!RewardIcon(type)) return {};
    // The key is copied because the layout runs later, when the text behind the view may be gone.
    return {"Reward", [key = std::string(type)](Object& root) { RisingRewardLayout(root, key); }};
}

}  // namespace Systems
