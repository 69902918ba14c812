/*
 * Plays a score's tracks through FluidSynth into a buffer of samples. KeyEventsOf flattens the
 * notes into strikes and releases ordered by time, and PlayTracks renders up to each event before
 * sending it, so that each change falls on its own sample. A track's channel is its place in
 * score.tracks, which the Sampler's constructor and KeyEventsOf must count alike.
 */
#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

#include "bake/sound/recording.h"

namespace Bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr float kFullControl = 127;

// The defaulted comparison follows the order of the fields, so moving one changes the order of
// playing: sample must stay first and velocity second.
struct KeyEvent {
    size_t sample;
    int velocity;  // 0 lets go, and so sorts before a strike at the same moment.
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

// Holds one synthesiser, set up for one score. Its voices and reverb carry on from call to call,
// so stretches must be rendered in order of time and without gaps.
class Sampler {
public:
    explicit Sampler(const Score& score) {
        // Settings go in before new_fluid_synth, which builds the synthesiser from them. The rate
        // must be the one that SampleAt uses, or events and sound drift apart.
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(_settings.get(), "synth.gain", 1);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(_settings.get(), "synth.reverb.width", 0.8);

        // FluidSynth fills its shared tables in the first synthesiser that is made, without a lock.
        static std::mutex creation;
        // Held to the end of the constructor, so loading the font and setting up the channels also
        // happen one sampler at a time.
        const std::lock_guard lock(creation);
        _synth.reset(new_fluid_synth(_settings.get()));
        const int font = fluid_synth_sfload(_synth.get(), kSoundFont, 0);
        if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + kSoundFont);
        for (int channel = 0; const Track& track : score.tracks) SetUp(channel++, track, font, score.reverb);
    }

    void Send(const KeyEvent& event) {
        // MIDI takes a strike of velocity 0 as a release, so one call serves both kinds of event.
        fluid_synth_noteon(_synth.get(), event.channel, event.key, event.velocity);
    }

    void Render(Samples& samples, size_t from, size_t to) {
        // Events on the same sample leave nothing to render between them. Returning here also
        // avoids indexing past the end when from is the size of the buffer.
        if (to <= from) return;
        float* first = &samples[from].x;
        // Left and right go into one interleaved buffer, starting at floats 0 and 1 with a stride
        // of 2. This needs Vec2 to be two adjacent floats.
        fluid_synth_write_float(_synth.get(), static_cast<int>(to - from), first, 0, 2, first, 1, 2);
    }

private:
    void SetUp(int channel, const Track& track, int font, float reverb) {
        const auto control = [&](int number, float share) {
            fluid_synth_cc(_synth.get(), channel, number,
                           Engine::RoundToInt(Engine::Clamp01(share) * kFullControl));
        };
        const int bank = track.instrument.isDrums ? kDrumBank : 0;
        fluid_synth_program_select(_synth.get(), channel, font, bank, track.instrument.program);
        control(kVolumeControl, std::sqrt(track.volume));  // The controller's curve is a square.
        // Brings -1 to 1 into 0 to 1, so a pan of 0 becomes 0.5, the middle.
        control(kPanControl, (track.pan + 1) / 2);
        control(kReverbControl, reverb);
    }

    // Declared before _synth and so destroyed after it, as the synthesiser uses these settings
    // while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
};

std::vector<KeyEvent> KeyEventsOf(const Score& score) {
    std::vector<KeyEvent> events;
    for (int channel = 0; const Track& track : score.tracks) {
        for (auto note = track.notes.begin(); note != track.notes.end(); ++note) {
            // A note that rings into the next strike of its key must not silence that one when it is let go.
            const auto again = std::ranges::find(note + 1, track.notes.end(), note->key, &Note::key);
            // A note at 1.0 lasting 0.8 is let go at 1.5 if its key is struck again then. This
            // relies on each track's notes being in order of start, as Perform makes them.
            float end = note->start + note->length;
            if (again != track.notes.end()) end = std::min(end, again->start);
            events.push_back({SampleAt(note->start), note->velocity, channel, note->key});
            events.push_back({SampleAt(end), 0, channel, note->key});
        }
        ++channel;
    }
    // Merges the tracks into one timeline. On a shared sample the releases come first, so a
    // repeated key is let go and then struck.
    std::ranges::sort(events);
    return events;
}

}  // namespace

void PlayTracks(const Score& score, Samples& samples) {
    if (score.tracks.empty()) return;
    Sampler sampler(score);
    size_t now = 0;
    for (const KeyEvent& event : KeyEventsOf(score)) {
        sampler.Render(samples, now, event.sample);
        sampler.Send(event);
        now = event.sample;
    }
    // Fills the rest of the buffer, where the last notes and their reverb die away.
    sampler.Render(samples, now, samples.size());
}

}  // namespace Bake
