/*
 * Plays voices through SDL_mixer, or only keeps their time when no device is open. An effect takes
 * a free channel, while music joins a stack whose last entry has the one stream; when that entry
 * goes, the one below takes over at the position it would have reached. Length and end come from
 * frame time and not from the mixer, so IsOver needs no device. Voices and device share the mixer
 * pointer, which each use checks first.
 */
#include "engine/audio/voice.h"

#include <array>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/async/time.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/content/catalogue.h"
#include "engine/object/frame.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;

// Effects are decoded once and mixed on channels; music is decoded as it plays, on the mixer's one stream.
struct Mixer : Owner {
    // Chunks stay loaded until Close, since later voices of the same asset share them.
    std::unordered_map<const Asset*, Mix_Chunk*> effects;
    // The voice that last took each channel. An entry stays when its sound runs out, and the next
    // voice on that channel overwrites it.
    std::array<const Voice*, kChannels> channels{};
    std::vector<const Voice*> music;  // The last one has the stream.
    Mix_Music* stream = nullptr;

    void StopStream() { Mix_FreeMusic(std::exchange(stream, nullptr)); }
};

Mixer* mixer = nullptr;  // Null while there is no device.

}  // namespace

bool Audio::Open() {
    if (mixer) return true;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        Log::Info("No sound: {}", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    mixer = new Mixer;
    Frame::OnPauseChanged.Subscribe(*mixer, [](bool paused) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    });
    return true;
}

void Audio::Close() {
    if (!mixer) return;
    // Music and chunks are freed while the device is still open. The pointer is null from then on,
    // so voices that outlive the device do nothing in their destructors.
    mixer->StopStream();
    for (const auto& [asset, chunk] : mixer->effects) Mix_FreeChunk(chunk);
    delete std::exchange(mixer, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice::Voice(AudioClip clip, float volume, bool loop, float sourceVolume)
    : _clip(clip), _volume(volume), _sourceVolume(sourceVolume), _loop(loop), _start(Time::UnscaledNow()) {
    if (!mixer) return;
    if (!clip.IsMusic()) {
        TakeChannel();
        return;
    }
    mixer->music.push_back(this);
    TakeStream();
}

Voice::~Voice() {
    if (!mixer) return;
    if (HasChannel()) {
        Mix_HaltChannel(_channel);
        mixer->channels[_channel] = nullptr;
    }
    // Has to be read before the erase, after which this voice is no longer the last one.
    const bool hadStream = HasStream();
    std::erase(mixer->music, this);
    if (!hadStream) return;
    mixer->StopStream();
    if (!mixer->music.empty()) mixer->music.back()->TakeStream();
}

bool Voice::IsOver() const {
    const std::optional<float> length = _clip.Length();  // None while the file is on its way.
    // A looping voice is never over, nor is one whose length is not yet known.
    return !_loop && length && Time::UnscaledNow() >= _start + *length;
}

void Voice::SetSourceVolume(float volume) {
    _sourceVolume = volume;
    if (HasChannel()) Mix_Volume(_channel, MixerVolume());
    if (HasStream()) Mix_VolumeMusic(MixerVolume());
}

// With every channel busy, one more effect would not be missed.
void Voice::TakeChannel() {
    Mix_Chunk*& chunk = mixer->effects[_clip._asset];
    // A failed load leaves null in the map, so the next voice of this asset tries again.
    if (!chunk) chunk = Mix_LoadWAV(_clip._asset->Path().c_str());
    if (!chunk) return Log::Warning("Cannot play '{}': {}", _clip.Address(), Mix_GetError());
    _channel = Mix_GroupAvailable(-1);
    if (_channel < 0) return;
    mixer->channels[_channel] = this;
    Mix_Volume(_channel, MixerVolume());
    Mix_PlayChannel(_channel, chunk, _loop ? kForever : 0);
    // The pause handler reached only the channels that were playing then, so one started during a
    // pause is paused by itself.
    if (Frame::IsPaused()) Mix_Pause(_channel);
}

void Voice::TakeStream() const {
    mixer->StopStream();
    if (IsOver()) return;
    mixer->stream = Mix_LoadMUS(_clip._asset->Path().c_str());
    if (!mixer->stream) return Log::Warning("Cannot play '{}': {}", _clip.Address(), Mix_GetError());
    constexpr int kRejoinFade = 400;  // Milliseconds, for music that comes back in mid-note.
    const double played = Time::UnscaledNow() - _start;
    // A 10 second loop that began 23 seconds ago rejoins at second 3. A voice that has just been
    // made has played 0 seconds, because the time stands still within a frame, and so starts at
    // the beginning without a fade.
    const double position = played > 0 ? std::fmod(played, _clip.Length().value_or(0)) : 0;
    Mix_VolumeMusic(MixerVolume());
    Mix_FadeInMusicPos(mixer->stream, _loop ? kForever : 0, played > 0 ? kRejoinFade : 0, position);
    if (Frame::IsPaused()) Mix_PauseMusic();
}

bool Voice::HasChannel() const {
    // The channel may have passed to a newer voice since, which this one must neither halt nor
    // change.
    return mixer && _channel >= 0 && mixer->channels[_channel] == this;
}

bool Voice::HasStream() const {
    return mixer && !mixer->music.empty() && mixer->music.back() == this;
}

int Voice::MixerVolume() const {
    // Volumes are shares of power and the mixer wants amplitude, hence the root: 0.25 times 1
    // gives 0.5, which is 64 of 128.
    return RoundToInt(std::sqrt(_volume * _sourceVolume) * MIX_MAX_VOLUME);
}

}  // namespace Engine
