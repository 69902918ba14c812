// Punches and shakes: tweens that swing through a few offsets and end where they began.
#include "engine/base/random.h"
#include "engine/tween/tweens.h"

namespace Engine::Tweens {
namespace {

// Each channel wobbles on its own: a punch of the scale and a shake of the position can run
// together without sharing a rest.
enum class Channel { Position, Rotation, Scale };

// Where a wobbling object comes back to.
struct Rest {
    Ref<Object> object;
    Channel channel;
    Vec3 position, scale;
    Quat rotation;
    // True strictly between the start and the end of a motion. During that time the object's own
    // values are not where it belongs, so a new wobble must not read them as its rest.
    bool isAway = false;

    void Show(Vec3 offset) const {
        switch (channel) {
            case Channel::Position: return object->SetLocalPosition(position + offset);
            // The offset comes second in the product, so it turns the object about its own rested
            // axes.
            case Channel::Rotation: return object->SetLocalRotation(rotation * Euler(offset));
            case Channel::Scale: return object->SetLocalScale(scale + offset);
        }
    }
};

// A wobble that starts during another takes over its rest; otherwise quick taps would inflate a button.
std::shared_ptr<Rest> FindRest(Object& object, Channel channel) {
    // The pointers are weak: a rest lives as long as the motion that holds it, and each call first
    // drops those that have ended.
    static std::vector<std::weak_ptr<Rest>> rests;
    std::erase_if(rests, [](const auto& rest) { return rest.expired(); });

    auto rest = std::make_shared<Rest>(
        Rest{object, channel, object.LocalPosition(), object.LocalScale(), object.LocalRotation()});
    for (const auto& each : rests) {
        const auto other = each.lock();
        // The copy brings isAway along, so a third wobble finds the true rest here even before
        // this one has moved anything. The new rest joins the list only after the loop and is
        // never compared with itself.
        if (other->isAway && other->object == &object && other->channel == channel) *rest = *other;
    }
    rests.push_back(rest);
    return rest;
}

// At least two swings, out and back, so that the callers' loops always make at least one offset.
// 0.5 seconds at a vibrato of 10 gives 5 swings; 0.1 seconds would give 1 and is raised to 2.
int SwingCount(float seconds, int vibrato) {
    return std::max(RoundToInt(seconds * vibrato), 2);
}

// The swings slow down as they die away when `slowing` is below one.
Tween Wobble(Object* target, Channel channel, std::vector<Vec3> offsets, float seconds, float slowing) {
    // Zeros at both ends make the motion leave from the rest and land on it. Four offsets become
    // six points, with five swings between them.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto source = [=] {
        // The rest is looked up when the source is called, not when the tween is built, so it
        // reflects where the object is by then.
        return Motion{[=, rest = FindRest(*target, channel)](float t) {
            const int swings = static_cast<int>(offsets.size()) - 1;
            // With five swings and a slowing of 0.65, the first swing takes about 8% of the time
            // and the last about 29%.
            const float along = std::pow(Clamp01(t), slowing) * swings;
            // At t = 1, `along` equals the number of swings, and swing + 1 would run past the last
            // point. Held at the last swing, the blend reaches 1 and shows the closing zero.
            const int swing = std::min(static_cast<int>(along), swings - 1);
            rest->isAway = t > 0 && t < 1;
            rest->Show(glm::mix(offsets[swing], offsets[swing + 1], Eased(Ease::InOutSine, along - swing)));
        }};
    };
    // Linear, because each swing is eased above; another easing over the whole would distort their
    // timing.
    return Tween(target, seconds, source).Easing(Ease::Linear);
}

// Swings alternate between the full punch and its opposite scaled by the elasticity, both
// shrinking. A punch of 10 with five swings and an elasticity of 0.5 passes through 10, -4, 6 and
// -2. With an elasticity of 0 it returns to the rest but never crosses it.
Tween Punch(Object* target, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    constexpr float kSlowing = 0.65f;
    const int swings = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int i = 0; i + 1 < swings; ++i) {
        const float left = 1 - static_cast<float>(i) / swings;
        offsets.push_back(punch * (i % 2 == 0 ? left : -left * Clamp01(elasticity)));
    }
    return Wobble(target, channel, std::move(offsets), seconds, kSlowing);
}

Tween Jolt(Object* target, Channel channel, Vec3 strength, float seconds, Shake shake) {
    const int swings = SwingCount(seconds, shake.vibrato);
    // One for each axis that has strength, zero for the others. Dropping the others before
    // normalizing leaves the full length to the axes that remain.
    const Vec3 freeAxes = glm::abs(glm::sign(strength));
    Vec3 direction = Random.OnUnitSphere();
    std::vector<Vec3> offsets;
    for (int i = 0; i + 1 < swings; ++i) {
        const float stray = glm::radians(Random.Range(-shake.randomness, shake.randomness));
        // Each offset points roughly opposite to the one before, astray by at most `randomness`
        // degrees about a random axis.
        direction = glm::angleAxis(stray, Random.OnUnitSphere()) * -direction * freeAxes;
        // A zero vector has no direction, and normalizing it would give NaN. This happens when the
        // strength is zero on every axis.
        if (direction != Vec3(0)) direction = glm::normalize(direction);
        offsets.push_back(direction * strength * (shake.fadesOut ? 1 - static_cast<float>(i) / swings : 1));
    }
    return Wobble(target, channel, std::move(offsets), seconds, 1);
}

// An object with a size counts as flat, and the shakes given as a single number then keep it in
// its plane. Null counts as not flat.
bool IsFlat(const Object* object) {
    return object && object->Size() != Vec2(0);
}

}  // namespace

Tween PunchScale(Target target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, Channel::Scale, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Target target, float punch, float seconds, int vibrato, float elasticity) {
    return PunchScale(target, Vec3(punch), seconds, vibrato, elasticity);
}

Tween PunchRotation(Target target, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(target, Channel::Rotation, degrees, seconds, vibrato, elasticity);
}

Tween ShakePosition(Target target, Vec3 strength, float seconds, Shake shake) {
    return Jolt(target, Channel::Position, strength, seconds, shake);
}

Tween ShakePosition(Target target, float strength, float seconds, Shake shake) {
    // The zero also takes z out of the random direction, so a flat object still shakes at full
    // strength in x and y.
    return ShakePosition(target, strength * Vec3(1, 1, IsFlat(target) ? 0 : 1), seconds, shake);
}

Tween ShakeRotation(Target target, Vec3 degrees, float seconds, Shake shake) {
    return Jolt(target, Channel::Rotation, degrees, seconds, shake);
}

Tween ShakeRotation(Target target, float degrees, float seconds, Shake shake) {
    // A flat object turns about z alone, as any other turn would tilt it out of its plane.
    return ShakeRotation(target, IsFlat(target) ? Vec3(0, 0, degrees) : Vec3(degrees), seconds, shake);
}

Tween ShakeScale(Target target, float strength, float seconds, Shake shake) {
    return Jolt(target, Channel::Scale, Vec3(strength), seconds, shake);
}

}  // namespace Engine::Tweens
