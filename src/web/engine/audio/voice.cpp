#include "engine/audio/voice.h"

#include <cmath>

#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "engine/content/catalogue.h"
#include "engine/object/frame.h"
#include "web/engine/page/page.h"

// Web Audio plays the clips: the page decodes each file once and starts music at the offset that frame time
// says, so that music that comes back in mid-note picks up where it would be; an effect plays whole. Browsers
// let sound start only after the first touch, which the page waits for by itself. Music has one stream, as on
// the desktop: the latest voice.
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
        _isComing = !_clip.Length();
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

// An effect whose file was on its way plays whole once it is here, so it is heard from about when the game
// first finds the file here. That is no earlier than the page starts it, which decodes the file first.
bool Voice::IsOver() const {
    const std::optional<float> length = _clip.Length();  // None while the file is on its way.
    if (_isComing && length) {
        _isComing = false;
        _start = Time::UnscaledNow();
    }
    return !_loop && length && !_isComing && Time::UnscaledNow() >= _start + *length;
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
    // The page wraps a loop round itself, for a file that has not come yet.
    const float length = _clip.Length().value_or(0);
    const double position = played <= 0 ? 0 : length > 0 ? std::fmod(played, length) : played;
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
