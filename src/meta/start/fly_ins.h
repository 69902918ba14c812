// The ways in which a reward reaches its counter. Each plays when its object is shown, and then hides it.
#pragma once

#include "engine/tween/ease.h"
#include "meta/animation/reward_pop.h"
#include "meta/start/animation_updaters.h"

namespace Systems {

namespace PathAnimationUtils {
std::vector<Vec3> GetPathArray(const std::vector<Ref<Object>>& transforms);
}

// Times are seconds.
class MenuStarterAnimationBase : public Component {
public:
    Ref<Object> target;
    Ref<AnimationTextUpdater> textUpdater;  // Both optional.
    Ref<AnimationFillUpdater> fillUpdater;
    Ref<Object> scalePunchParticle;
    Ref<Object> targetPunchParticle;  // Not below the fly-in, which it outlasts.
    float scaleDuration = 0.25f;
    float punchDuration = 0.25f;
    float afterScaleDuration = 0.1f;
    float moveDuration = 0.45f;
    float punchPower = 0.25f;

protected:
    int PendingAmount() const;
    void OnAppeared() const;
    void OnArrived() const;
};

// Appears at the first point of a path and follows it, spinning.
class MenuStarterStarAnimation : public MenuStarterAnimationBase {
public:
    std::vector<Ref<Object>> path;
    Ref<Image> image;
    Ref<Text> text;  // Optional.
    Ease moveEase = Ease::InSine;
    float rotationSpeed = 1;  // Turns in the whole flight.

    void OnEnable() override { Play(); }

private:
    Routine Play();
};

class MenuStarterSeasonalObjectAnimation : public MenuStarterStarAnimation {
public:
    MenuStarterSeasonalObjectAnimation() { rotationSpeed = 0; }
};

// Pops up beside a feature's button and jumps into it.
class MenuStarterEventAnimation : public MenuStarterAnimationBase {
public:
    RewardPop pop;
    float jumpPower = 110;
    float textFlyPower = 170;

    void Awake() override;
    void OnEnable() override { Play(); }

protected:
    float _imageScale = 1;  // On appearing. It lands at scale 1.

private:
    Routine Play();

    Vec3 _imagePosition{0};
    Vec3 _textPosition{0};
};

// The same with a picture that appears as large as its layout made it.
class MenuStarterLeagueAnimation : public MenuStarterEventAnimation {
public:
    void Awake() override;
};

// Sprays the coins from its own place, under a rising "+40".
class MenuStarterCoinAnimation : public MonoSingleton<MenuStarterCoinAnimation> {
public:
    Ref<Text> flyingText;
    int earnValue = 0;
    int oldValue = 0;
    float textFlyOffset = 220;
    float textFlyDuration = 1.2f;
    float textFadeDuration = 0.25f;

    void OnEnable() override { Play(); }

private:
    Routine Play();
};

// Only starts a fill.
class MenuStarterFillAnimation : public Component {
public:
    Ref<AnimationFillUpdater> fillUpdater;
    float delay = 0;

    void OnEnable() override {
        After(*this, delay, [this] { fillUpdater->UpdateFill(); });
    }
};

}  // namespace Systems
