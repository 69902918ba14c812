#include "engine/animation/rig.h"

#include <set>

#include "engine/base/log.h"

namespace Engine {

Rig::Rig(const RigData& data) : _data(data), _puppet(data, object) {
    _puppet.Fit(object.Size());
    if (!data.start.empty()) Play(data.start);
}

void Rig::Awake() {
    _puppet.Bind(object);
    if (_current.clip) Strike();
}

// A rig that could not be read was told of as it was loaded, and one cut short is told of at the first clip
// that it lacks: it stands still from then on, and playing it again would tell of it again at every use.
void Rig::TellOfMissingClip(std::string_view clip) const {
    static std::set<const RigData*> told;
    if (_data.isMissing || !told.insert(&_data).second) return;
    Log::Fault(fmt::format("the rig on '{}' has no clip '{}'", object.name, clip));
}

void Rig::Play(std::string_view clip) {
    Play(clip, HasClip(clip) && _data.FindClip(clip)->loop);
}

void Rig::Play(std::string_view clip, bool loop) {
    if (!HasClip(clip)) return TellOfMissingClip(clip);
    _queue.clear();
    Begin({_data.FindClip(clip), loop});
}

void Rig::Queue(std::string_view clip, bool loop) {
    if (!_isPlaying || !HasClip(clip)) return Play(clip, loop);
    _queue.push_back({_data.FindClip(clip), loop});
}

std::string_view Rig::CurrentClip() const {
    return _current.clip ? _current.clip->name : std::string_view();
}

float Rig::Duration(std::string_view clip) const {
    return HasClip(clip) ? _data.FindClip(clip)->duration : 0;
}

bool Rig::SetSkin(std::string_view skin) {
    const auto found = std::ranges::find(_data.skins, skin, &RigSkin::name);
    if (found != _data.skins.end()) _puppet.Wear(*found);
    return found != _data.skins.end();
}

void Rig::Begin(Playing next) {
    const RigClip* ended = _isPlaying ? _current.clip : nullptr;
    // A pose that nobody has seen move is nothing to blend from.
    _blendFrom = _blendTime > 0 && object.IsActive() ? _pose : Pose();
    _blendTime = 0;
    _current = next;
    _isPlaying = true;
    _time = 0;
    _nextMark = 0;
    ++_turn;
    Strike();
    if (ended) onEnd(ended->name);
}

void Rig::Update() {
    if (frozen || !_current.clip || (!_isPlaying && _blendFrom.empty())) return;
    float seconds = Time::DeltaTime() * timeScale;
    _blendTime += seconds;
    while (seconds > 0 && _isPlaying && !frozen && object.IsActive()) seconds = Advance(seconds);
    Strike();
}

// Goes on to the next event or the clip's end at most, and gives back the seconds left over.
float Rig::Advance(float seconds) {
    const RigClip& clip = *_current.clip;
    const bool hasMark = _nextMark < clip.marks.size();
    const float stop = hasMark ? clip.marks[_nextMark].time : clip.duration;
    const float leftOver = _time + seconds - stop;
    if (leftOver <= 0) {
        _time += seconds;
        return 0;
    }
    _time = stop;
    Strike();
    if (hasMark) {
        onEvent(clip.marks[_nextMark++].event);
    } else {
        Complete();
    }
    return leftOver;
}

void Rig::Complete() {
    const int turn = _turn;
    onComplete(_current.clip->name);
    if (turn != _turn) return;
    if (!_queue.empty()) {
        const Playing next = _queue.front();
        _queue.pop_front();
        Begin(next);
    } else if (_current.loop) {
        _time = 0;
        _nextMark = 0;
    } else {
        _isPlaying = false;
        onEnd(_current.clip->name);
    }
}

void Rig::Strike() {
    _pose = PoseAt(_data, *_current.clip, _time);
    if (_blendTime >= _data.blend) _blendFrom.clear();
    if (!_blendFrom.empty()) BlendFrom(_blendFrom, glm::smoothstep(0.0f, _data.blend, _blendTime), _pose);
    _puppet.Strike(Pose(_pose));  // A copy: showing a part runs hooks, which may play another clip.
}

}  // namespace Engine
