// Small components that keep their object, or a part of it, moving.
#pragma once

#include "core/common/systems.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace Systems {

class ObjectRotator : public Component {
public:
    explicit ObjectRotator(Vec3 degreesPerFrame) : rotateValue(degreesPerFrame) {}

    bool isRotate = true;
    Vec3 rotateValue;

    void Update() override;
};

// Cycles the dots after "Loading" in its object's text.
class FlowingLoadingText : public Component {
public:
    explicit FlowingLoadingText(float flowDuration = 0.3f) : _flowDuration(flowDuration) {}

    void OnEnable() override { Flow(); }

private:
    Routine Flow();

    float _flowDuration;
};

// Grows from nothing to the scale that it was shown with.
class AnimateLevelEndObject : public Component {
public:
    float lerpDuration = 2;

    void OnEnable() override;
    void Start() override { object.SetLocalScale(0); }
    void Update() override;

private:
    Vec3 _targetScale{1};
    float _elapsed = 0;
    bool _isArmed = false;
};

// Creeps a tiled pattern down and to the left by one tile, over and over.
class Scrollbackground : public Component {
public:
    explicit Scrollbackground(Object& pattern) : mosaique(pattern) {}

    Ref<Object> mosaique;
    float lerpDuration = 3;

    void Start() override { _start = mosaique->LocalPosition(); }
    void Update() override;

private:
    Vec3 _start{0};
    float _elapsed = 0;
};

class ShakeWhenEnabled : public Component {
public:
    explicit ShakeWhenEnabled(float duration, float strength = 90)
        : _duration(duration), _strength(strength) {}

    void OnEnable() override;

private:
    float _duration;
    float _strength;
};

// Something that crosses an illustration now and then, such as a boat or a bird.
class IllustrationBgAnimation : public Component {
public:
    bool playOnAwake = true;
    float animationTime = 1;
    float delay = 0;  // Between two crossings.
    bool isLooping = false;
    Ref<Object> obj;
    Ref<Object> startPoint;
    Ref<Object> endPoint;
    Ref<AudioSource> illustrationAudioSource;  // Optional.

    void Animate();
    void Kill();

    void Awake() override;

private:
    Tween _sequence;
};

}  // namespace Systems
