/*
 * Computes a rig's pose from the curves of a clip, and blends one pose into another. A pose starts
 * as no change from rest, so offsets and angles add up while scales and alpha multiply.
 */
#include "engine/animation/pose.h"

namespace Engine {
namespace {

// `side` is -1 for a mirrored part and flips X, Turn and Yaw: a value of 10 on X moves it by -10.
void Change(PartPose& pose, Channel channel, float value, float side) {
    switch (channel) {
        case Channel::X: pose.offset.x += value * side; break;
        case Channel::Y: pose.offset.y += value; break;
        case Channel::Z: pose.offset.z += value; break;
        case Channel::Turn: pose.angles.z += value * side; break;
        case Channel::Pitch: pose.angles.x += value; break;
        case Channel::Yaw: pose.angles.y += value * side; break;
        case Channel::Scale: pose.scale *= value; break;
        case Channel::ScaleX: pose.scale.x *= value; break;
        case Channel::ScaleY: pose.scale.y *= value; break;
        // Keeps the volume: a value of 4 gives 0.5 x 4 x 0.5 = 1. The value must be above zero.
        case Channel::Squash: pose.scale *= Vec3(1 / std::sqrt(value), value, 1 / std::sqrt(value)); break;
        case Channel::Alpha: pose.alpha *= value; break;
        case Channel::Show: pose.shown = value != 0; break;
        case Channel::Sprite: pose.sprite = static_cast<size_t>(value); break;
    }
}

}  // namespace

Pose PoseAt(const RigData& data, const RigClip& clip, float time) {
    Pose pose(data.parts.size());
    for (const RigCurve& curve : clip.curves) {
        // A curve without a value at this time leaves its channel alone, so a switch stays unset.
        if (const auto value = curve.At(time)) {
            Change(pose[curve.part], curve.channel, *value, data.parts[curve.part].isMirrored ? -1 : 1);
        }
    }
    return pose;
}

void BlendFrom(const Pose& earlier, float share, Pose& pose) {
    for (size_t i = 0; i < earlier.size(); ++i) {
        // The short way round, or a somersault would be undone.
        const Vec3 wholeTurns = glm::round((earlier[i].angles - pose[i].angles) / 360.0f) * 360.0f;
        // From 350 to 10 degrees, the difference of 340 rounds to one whole turn, so the blend
        // runs from -10 up to 10.
        pose[i].angles = Lerp(earlier[i].angles - wholeTurns, pose[i].angles, share);
        pose[i].offset = Lerp(earlier[i].offset, pose[i].offset, share);
        pose[i].scale = Lerp(earlier[i].scale, pose[i].scale, share);
        pose[i].alpha = Lerp(earlier[i].alpha, pose[i].alpha, share);
    }
}

}  // namespace Engine
