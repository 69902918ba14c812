// Components that play a rig's clips and pass on what happens in them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/sound/sound_manager.h"
#include "engine/animation/rig.h"

namespace Systems {

class BaseSpineAnimation : public Component {
public:
    using Action = std::function<void()>;

    BaseSpineAnimation(Rig& rig, std::string normalAnimation, std::string otherAnimation = {});

    void Play(bool loop);
    void PlayOther(bool loop);
    // A later call of either replaces the actions of an earlier one.
    void PlayEvent(Action onComplete, bool loop);
    // The action follows the clip's "vibration" events, and onExit its "onexit" event.
    void PlayEventWithEvent(Action action, Action onComplete, Action onExit, bool loop);

    void DeActivate() { Destroy(object); }

private:
    void StopListening();

    Ref<Rig> _skeletonGraphic;
    std::string _normalAnimation;
    std::string _otherAnimation;
};

// Shows one rig and, some time after each showing of its own object, another in its place.
class SpineAnimationChanger : public Component {
public:
    SpineAnimationChanger(Rig& baseSpine, Rig& nextSpine, float baseAnimationDuration)
        : _baseSpine(baseSpine), _nextSpine(nextSpine), _baseAnimationDuration(baseAnimationDuration) {}

    void Awake() override { Show(*_baseSpine, *_nextSpine); }
    void OnEnable() override { ChangeLater(); }

private:
    static void Show(Rig& shown, Rig& hidden);
    Routine ChangeLater();

    Ref<Rig> _baseSpine;
    Ref<Rig> _nextSpine;
    float _baseAnimationDuration;
};

// Plays a clip once, from its beginning, each time its object is shown.
class SpineAnimationRecycleWhenEnable : public Component {
public:
    SpineAnimationRecycleWhenEnable(Rig& rig, std::string normalAnimation)
        : _skeletonGraphic(rig), _normalAnimation(std::move(normalAnimation)) {}

    void OnEnable() override { _skeletonGraphic->Play(_normalAnimation, false); }

private:
    Ref<Rig> _skeletonGraphic;
    std::string _normalAnimation;
};

class PlaySoundOnSpineEvent : public Component {
public:
    explicit PlaySoundOnSpineEvent(Rig& rig) : _skeletonGraphic(rig) {}

    std::map<std::string, AudioClipWithVolume> eventAudioDict;  // By the event's name.

    void Awake() override;

private:
    Ref<Rig> _skeletonGraphic;
};

}  // namespace Systems
