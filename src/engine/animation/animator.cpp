/*
 * Picks the clip of a rig by its table of transitions. At each update, unless frozen, the first
 * transition that applies is taken before the base class moves time on, so the table's order is
 * its priority.
 */
#include "engine/animation/animator.h"

namespace Engine {

void Animator::SetTrigger(std::string_view name) {
    _triggers.emplace(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        _flags.emplace(name);
    } else {
        _flags.erase(std::string(name));
    }
}

void Animator::Update() {
    if (!frozen) FollowTransition();
    Rig::Update();
}

// Triggers are dropped but flags stay up, and may lead away from the start clip again at the next
// update.
void Animator::OnDisable() {
    _triggers.clear();
    if (!Data().start.empty()) Play(Data().start);
}

// A leading '!' turns any condition round: "!end" holds while the clip plays.
bool Animator::Holds(std::string_view condition) const {
    if (condition.starts_with('!')) return !Holds(condition.substr(1));
    if (condition == "end") return !IsPlaying();
    return _triggers.contains(condition) || _flags.contains(condition);
}

void Animator::FollowTransition() {
    for (const RigTransition& transition : Data().transitions) {
        if (transition.from != "any" && transition.from != CurrentClip()) continue;
        const auto& conditions = transition.conditions;
        if (!std::ranges::all_of(conditions, [&](const auto& condition) { return Holds(condition); }))
            continue;
        // Flags, "end" and negated conditions add 0 here, so the count tells whether a trigger
        // took part. A trigger may restart the current clip.
        size_t triggersUsed = 0;
        for (const std::string& condition : conditions) triggersUsed += _triggers.erase(condition);
        // A flag that stays up must not restart its state at every frame.
        if (transition.from == "any" && transition.to == CurrentClip() && triggersUsed == 0) continue;
        return Play(transition.to);
    }
}

}  // namespace Engine
