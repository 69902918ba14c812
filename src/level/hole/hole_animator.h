// Slides the hole's covers open while objects go in, and lets each taken object sink and shrink away.
#pragma once

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

class HoleAnimator : public Component {
public:
    enum class AnimationState { Closed, Open };

    static inline Event<Ref<Object>> OnObjectDisappeared;

    Ref<Object> coverLeft;
    Ref<Object> coverRight;
    Ref<Object> rim;        // Gulps as an object goes in.
    float coverOffset = 1;  // How far each opens.
    float objDropDuration = 0.3f;
    float coversMoveSpeed = 1;

    Task<> PlayAcceptAnimation(Ref<Object> obj);
    void OnAnimationDone();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void MoveCoversTowardsTarget(Vec3 target);

    Vec3 _rightClosedPos{0};
    Vec3 _leftClosedPos{0};
    AnimationState _animationState = AnimationState::Closed;
    int _sinkingCount = 0;
};

}  // namespace Systems
