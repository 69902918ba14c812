/*
 * Synthesises the sweeps of a score and mixes them into its samples. For each sample the pitch is
 * worked out first, then a tone or filtered noise is moved on by one step at that pitch, and an
 * envelope shapes the result. Both generators carry state from sample to sample, so each sweep
 * gets fresh ones.
 */
#include "bake/sound/recording.h"
#include "engine/base/random.h"

namespace Bake {
namespace {

using Engine::kPi;

constexpr float kSweepGain = 0.25f;  // About as loud as a sampled note.
constexpr float kRelease = 0.25f;    // The last share of a sweep, in which it fades to nothing.
constexpr float kWobbleDepth = 0.07f;
constexpr int kOvertones = 5;

float Envelope(const Sweep& sweep, float time) {
    // The decay runs from the end of the attack to the end of the sweep: a decay of 4 brings the
    // level down to about 0.018 there, before the release.
    const float sinceAttack = Engine::InverseLerp(sweep.attack, sweep.length, time);
    return glm::smoothstep(0.0f, sweep.attack, time) * std::exp(-sweep.decay * sinceAttack) *
           glm::smoothstep(0.0f, kRelease, 1 - time / sweep.length);
}

class Tone {
public:
    float Next(const Sweep& sweep, float hertz, float time) {
        hertz *= 1 + kWobbleDepth * std::sin(2 * kPi * sweep.wobble * time);
        // Adding up the phase keeps the wave unbroken while the pitch moves. Dropping whole turns
        // is harmless, because every overtone is a whole multiple.
        _phase = glm::fract(_phase + hertz / kSampleRate);
        float sum = 0;
        float weight = 1;
        // Overtones from half the sample rate upwards are left out, as they would fold back to
        // false pitches.
        for (int n = 1; n <= kOvertones && n * hertz < kSampleRate / 2; ++n) {
            sum += weight * std::sin(2 * kPi * n * _phase) / n;
            weight *= sweep.bright;
        }
        return sum;
    }

private:
    float _phase = 0;
};

// White noise through a state-variable band-pass filter, which stays stable while its pitch moves.
class Noise {
public:
    explicit Noise(uint64_t seed) : _random(seed) {}

    float Next(const Sweep& sweep, float hertz) {
        const float g = std::tan(kPi * hertz / kSampleRate);
        const float damping = 1 / sweep.focus;
        const float band = (_band + g * (_random.Range(-1.0f, 1.0f) - _low)) / (1 + g * (g + damping));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        return band * std::sqrt(damping / g);  // The same power whatever the width of the band.
    }

private:
    Engine::RandomSource _random;
    float _band = 0;
    float _low = 0;
};

}  // namespace

void PlaySweeps(const Score& score, Samples& samples) {
    uint64_t seed = 0;
    for (const Sweep& sweep : score.sweeps) {
        Tone tone;
        // Fixed seeds make each bake sound the same, while each sweep has different noise.
        Noise noise(++seed);
        const size_t first = SampleAt(sweep.start);
        for (size_t i = 0; i < SampleAt(sweep.length); ++i) {
            const float time = static_cast<float>(i) / kSampleRate;
            // Equal times give equal musical intervals: from 200 to 800 hertz, the middle is 400.
            const float hertz = sweep.from * std::pow(sweep.to / sweep.from, time / sweep.length);
            const float wave = sweep.isNoise ? noise.Next(sweep, hertz) : tone.Next(sweep, hertz, time);
            // Adds to what is there; the samples must already reach the end of the last sweep.
            samples[first + i] += wave * Envelope(sweep, time) * sweep.volume * kSweepGain;
        }
    }
}

}  // namespace Bake
