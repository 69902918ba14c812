// Plays a rig's clips one after another, drawn by chance from the mood that it is in.
#pragma once

#include <string>
#include <vector>

#include "core/common/systems.h"
#include "core/widgets/animation_loop.h"
#include "engine/animation/rig.h"

namespace Systems {

class AnimationPlaylist : public Component {
public:
    Ref<Rig> nuboAnimation;

protected:
    using AnimationLoop = Animations::AnimationLoop;

    // Takes over after the clip that is playing, unless the current loop has a higher priority.
    void SetupAnimationLoop(const AnimationLoop& loop);
    // Starts the playing. Whenever a loop has run out, `fallback` follows; it must have a clip.
    void PlayFallingBackOn(const AnimationLoop& fallback);
    void PlayNextAnimation();

    std::vector<std::string> _playList;  // What is still to come.
    const AnimationLoop* _currentAnimationLoop = nullptr;

private:
    const AnimationLoop* _fallback = nullptr;
};

}  // namespace Systems
