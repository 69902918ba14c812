// Plays the keyframed clips of a rig from content/rigs, one at a time:
//
//     Rig& nubo = popup.AddChild("Nubo", Place::Sized(400, 400)).Add<Rig>("rigs/nubo");
//     nubo.Play("happy_jump");
//     nubo.Queue("idle", true);
//
// The rig's own parts become children, scaled to fit the object's rectangle, and `object.Find("hand_left")`
// gives one to hang things on. The objects that it binds, UI or 3D, are found by name when the rig wakes.
// Time stands still while the object is hidden.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/puppet.h"

namespace Engine {

class Rig : public Component {
public:
    explicit Rig(std::string_view address) : Rig(RigData::Load(address)) {}
    explicit Rig(const RigData& data);  // The data must outlive the rig.

    bool frozen = false;
    float timeScale = 1;

    // Handlers may play, queue, hide or destroy.
    Event<std::string> onEvent;     // An event on the clip's timeline, by name.
    Event<std::string> onComplete;  // The clip reached its end: once, or at every round of a loop.
    Event<std::string> onEnd;       // The clip no longer plays: it ran out, or another took its place.

    // Starts the clip from its beginning and empties the queue. One that the rig lacks is a fault, told once
    // for each rig.
    // A clip that runs out holds its last pose.
    void Play(std::string_view clip, bool loop);
    void Play(std::string_view clip);  // Looping if the source says so.

    // Plays the clip when those before it have completed; at once if none is playing.
    void Queue(std::string_view clip, bool loop = false);

    bool IsPlaying() const { return _isPlaying; }
    std::string_view CurrentClip() const;  // Also after it ran out. Empty before the first.
    bool HasClip(std::string_view clip) const { return _data.FindClip(clip) != nullptr; }
    float Duration(std::string_view clip) const;  // Seconds; 0 for one that the rig lacks.

    // False, and nothing changes, when the rig has no such skin.
    bool SetSkin(std::string_view skin);

    void Awake() override;
    void Update() override;
    void OnResized() override { _puppet.Fit(object.Size()); }
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Rig>(*this); }
    void Relink(const CloneMap& map) override { _puppet.Relink(map); }

protected:
    const RigData& Data() const { return _data; }

private:
    void TellOfMissingClip(std::string_view clip) const;

    struct Playing {
        const RigClip* clip = nullptr;
        bool loop = false;
    };

    void Begin(Playing next);
    float Advance(float seconds);
    void Complete();
    void Strike();

    const RigData& _data;
    Puppet _puppet;
    Playing _current;
    std::deque<Playing> _queue;
    bool _isPlaying = false;
    float _time = 0;
    size_t _nextMark = 0;
    int _turn = 0;  // Counts the clips begun, to notice a handler starting another.

    Pose _pose;
    Pose _blendFrom;
    float _blendTime = 0;
};

}  // namespace Engine
