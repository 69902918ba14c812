/*
 * Turns play calls into Voice objects, which the source owns: one for its own clip and a list for
 * one-shots. Begin is the only way to a voice, so the checks and the note of what was played sit
 * there. Volume and mute reach voices that already exist through PassOnLoudness.
 */
#include "engine/audio/audio_source.h"

#include <deque>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

namespace Engine {
namespace {

constexpr size_t kMostRemembered = 256;

std::deque<AudioClip> played;

}  // namespace

std::vector<std::string> Audio::TakePlayed() {
    std::vector<std::string> addresses;
    for (AudioClip clip : std::exchange(played, {})) addresses.emplace_back(clip.Address());
    return addresses;
}

AudioSource::AudioSource() = default;

AudioSource::AudioSource(Settings settings)
    : clip(settings.clip),
      loop(settings.loop),
      playOnEnable(settings.playOnEnable),
      _volume(Clamp01(settings.volume)) {}

AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // The new voice begins before the assignment ends the old one. When Begin gives null, the old
    // one ends all the same.
    _own = Begin(clip, 1, loop);
}

void AudioSource::PlayOneShot(AudioClip shot, float volume) {
    // One-shots that have run out are dropped here, so the list does not grow with every shot.
    std::erase_if(_shots, [](const auto& voice) { return voice->IsOver(); });
    if (auto voice = Begin(shot, Clamp01(volume), false)) _shots.push_back(std::move(voice));
}

std::unique_ptr<Voice> AudioSource::Begin(AudioClip sound, float volume, bool looping) const {
    if (!sound || !IsEnabled() || !object.IsActive()) return nullptr;
    if (!_muted) played.push_back(sound);
    // The 257th clip pushes out the oldest.
    if (played.size() > kMostRemembered) played.pop_front();
    return std::make_unique<Voice>(sound, volume, looping, Loudness());
}

void AudioSource::Stop() {
    _own.reset();
    _shots.clear();
}

bool AudioSource::IsPlaying() const {
    const auto isSounding = [](const auto& voice) { return voice && !voice->IsOver(); };
    return isSounding(_own) || std::ranges::any_of(_shots, isSounding);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    PassOnLoudness();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    PassOnLoudness();
}

void AudioSource::PassOnLoudness() {
    if (_own) _own->SetSourceVolume(Loudness());
    for (const auto& shot : _shots) shot->SetSourceVolume(Loudness());
}

}  // namespace Engine
