// A playlist of the mascot: one clip is drawn from each group, and they play in turn.
#pragma once

#include <string>
#include <vector>

namespace Systems::Animations {

struct AnimationGroup {
    std::string name;
    std::vector<std::string> animations;
};

struct AnimationLoop {
    int priority = 0;  // It does not replace a playlist of a higher one.
    std::vector<AnimationGroup> animationGroups;
};

}  // namespace Systems::Animations
