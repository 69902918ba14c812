// Nubo beside the hole, whose mood follows the play.
#pragma once

#include "core/timer/timer.h"
#include "core/widgets/animation_playlist.h"

namespace Systems {

class NuboInGameAnimationManager : public AnimationPlaylist {
public:
    static constexpr float MaxNoActionTime = 10;

    // The happy loop's priority is the seconds that remain, so late in a level worry wins over joy.
    AnimationLoop happyLoop;
    AnimationLoop scaredLoop;
    AnimationLoop boredLoop;
    AnimationLoop sadLoop;
    AnimationLoop boosterLoop;
    AnimationLoop idleLoop;
    Ref<Timer> levelTimer;  // May be left out.

    void OnObjectDetectedByHexagon();
    void OnBoosterActivated();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTimeChanged(double seconds);
    void Become(const AnimationLoop& loop);

    float _currentNoActionTime = 0;
};

NuboInGameAnimationManager& AddMascot(Object& screen, Ref<Timer> levelTimer = nullptr);

}  // namespace Systems
