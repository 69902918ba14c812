// The hands that show a drag and a tap. Each gives way while its toy is held, and returns after a while.
#pragma once

#include "core/common/singleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Systems {

class TutorialHand : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float activationDuration = 1;  // Idle seconds before it starts.
    bool detectAFK = false;
    float duration_AFK = 0;

    void StartAnimation();
    virtual void StopAnimation();
    void ListenMovementManager(bool isDragging);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    virtual Routine Animate() = 0;

    Vec3 handScale{1};
    Vec3 handPosition{0};

private:
    Routine _myAnimation;
};

// It rides on its toy.
class DragHand : public TutorialHand {
public:
    Ref<Object> dragParticle;
    Ref<Object> hexagonTarget;
    float goHexagonDuration = 1;
    float goObjectDuration = 0.5f;

    void StopAnimation() override;

private:
    Routine Animate() override;
    Routine GoToHexagon();
    Routine GoToObject();
};

class TapHand : public MonoSingleton<TapHand, TutorialHand> {
public:
    Ref<Object> tapParticle;
    float punchPower = 0;
    float waitDuration = 1;

private:
    Routine Animate() override;
    Routine TapObject();
};

}  // namespace Systems
