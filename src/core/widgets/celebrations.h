// Pieces of a celebration: fireworks, some of which fly up first, and words that fade in and out.
#pragma once

#include <functional>

#include "core/common/systems.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/tween/ease.h"

namespace Systems {

class Firework : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    float duration = 1;

    Task<> Play();  // It ends when the particles have had their time.
};

class MoveableFirework : public Firework {
public:
    Ref<Object> target;
    float movementDuration = 0.5f;
    Ease ease = Ease::OutQuad;

    // Flies from where it woke to the target, and completes as it bursts there.
    void Move(std::function<void()> onComplete = nullptr);

    void Awake() override { _defaultPos = object.Position(); }

private:
    Vec3 _defaultPos{0};
};

class TextFade : public Component {
public:
    Ref<Text> txt;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
    float fadeInDelay = 0;
    float fadeOutDelay = 0;
    Ease ease = Ease::OutQuad;
    bool fadeInWhenEnable = false;

    void FadeIn(std::function<void()> onComplete = nullptr);
    void FadeOut(std::function<void()> onComplete = nullptr);

    void OnEnable() override;
};

}  // namespace Systems
