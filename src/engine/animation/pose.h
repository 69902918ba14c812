// How far each part of a rig is from its place at rest, at one moment of a clip.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/rig_data.h"

namespace Engine {

struct PartPose {
    Vec3 offset{0};
    Vec3 angles{0};
    Vec3 scale{1};
    float alpha = 1;
    std::optional<bool> shown;
    std::optional<size_t> sprite;  // Its number in RigData::sprites.
};

using Pose = std::vector<PartPose>;

// Curves on one channel of one part pile up; of switches, the last one written wins.
Pose PoseAt(const RigData& data, const RigClip& clip, float time);

// Leaves `share` of the way from the earlier pose to this one done. Switches do not blend.
void BlendFrom(const Pose& earlier, float share, Pose& pose);

}  // namespace Engine
