// A rig that chooses its own clips. Each clip is a state, and the `go` lines of its source say which
// triggers and flags lead from one to another; Play enters a state by name. Once hidden, it is back at the
// `start` clip.
#pragma once

#include <set>

#include "engine/animation/rig.h"

namespace Engine {

class Animator : public Rig {
public:
    using Rig::Rig;

    // A trigger waits until a transition uses it up.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);

    void Update() override;
    void OnDisable() override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Animator>(*this); }

private:
    bool Holds(std::string_view condition) const;
    void FollowTransition();

    std::set<std::string, std::less<>> _triggers;
    std::set<std::string, std::less<>> _flags;
};

}  // namespace Engine
