#include "engine/audio/voice.h"

#include <cmath>

#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "engine/content/catalogue.h"
#include "engine/object/frame.h"
#include "web/engine/page/page.h"

// Web Audio plays the clips: the page decodes each file once and starts it at the offset that frame time
// says, so music that comes back in mid-note picks up where it would be. Browsers let sound start only after
// the first touch, which the page waits for by itself. Music has one stream, as on the desktop: the latest
// voice.
namespace Engine {
namespace {

struct Mixer : Owner {
    std::vector<Voice*> music;  // The last one is heard.
};

Mixer* mixer = nullptr;
uint32_t lastNumber = 0;

}  // namespace

bool Audio::Open() {
    if (mixer) return true;
    mixer = new Mixer;
    Frame::OnPauseChanged.Subscribe(*mixer, [](bool paused) { page_sound_pause(paused); });
    return true;
}

void Audio::Close() {
    delete std::exchange(mixer, nullptr);
}

Voice::Voice(AudioClip clip, float volume, bool loop, float sourceVolume)
    : _clip(clip), _volume(volume), _sourceVolume(sourceVolume), _loop(loop), _start(Time::UnscaledNow()) {
    if (!mixer) return;
    _channel = static_cast<int>(++lastNumber);
    if (!clip.IsMusic()) {
        TakeChannel();
        return;
    }
    if (!mixer->music.empty()) page_sound_stop(mixer->music.back()->_channel);
    mixer->music.push_back(this);
    TakeStream();
}

Voice::~Voice() {
    if (!mixer || _channel < 0) return;
    const bool hadStream = HasStream();
    page_sound_stop(_channel);
    std::erase(mixer->music, this);
    if (hadStream && !mixer->music.empty()) mixer->music.back()->TakeStream();
}

bool Voice::IsOver() const {
    return !_loop && Time::UnscaledNow() >= _start + _clip.Length();
}

void Voice::SetSourceVolume(float volume) {
    _sourceVolume = volume;
    if (HasChannel() || HasStream()) page_sound_volume(_channel, MixerVolume() / 128.0f);
}

void Voice::TakeChannel() {
    const std::string path = _clip._asset->Path().string();
    page_sound_play(_channel, path.data(), path.size(), MixerVolume() / 128.0f, _loop, 0);
}

void Voice::TakeStream() const {
    if (IsOver()) return;
    const double played = Time::UnscaledNow() - _start;
    const double position = played > 0 ? std::fmod(played, _clip.Length()) : 0;
    const std::string path = _clip._asset->Path().string();
    page_sound_play(_channel, path.data(), path.size(), MixerVolume() / 128.0f, _loop, position);
}

bool Voice::HasChannel() const {
    return mixer && _channel >= 0 && !_clip.IsMusic();
}

bool Voice::HasStream() const {
    return mixer && !mixer->music.empty() && mixer->music.back() == this;
}

// The desktop mixer's scale, of 128 steps.
int Voice::MixerVolume() const {
    return static_cast<int>(std::lround(std::sqrt(_volume * _sourceVolume) * 128));
}

}  // namespace Engine
