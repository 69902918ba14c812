#include "bake/sound/recording.h"

#include <stdexcept>

namespace Bake {
namespace {

using Engine::Vec2;

constexpr float kTail = 2.5f;  // Seconds left for the last note and its echo.

// Decibels below full scale. Music is measured over its whole length, an effect where it is loudest.
constexpr float kMusicLoudness = -27;
constexpr float kEffectLoudness = -15;
constexpr float kHighestPeak = -3;
constexpr float kInaudible = -54;

constexpr float kEffectWindow = 0.1f;
constexpr float kFadeOut = 0.03f;

float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Peak(Vec2 sample) {
    return std::max(std::abs(sample.x), std::abs(sample.y));
}

float EndOf(const Score& score) {
    float end = score.loopLength;
    for (const Sweep& sweep : score.sweeps) end = std::max(end, sweep.start + sweep.length);
    for (const Track& track : score.tracks) {
        for (const Note& note : track.notes) end = std::max(end, note.start + note.length);
    }
    return end;
}

// The root mean square of the loudest stretch of this many samples.
float Loudness(const Samples& samples, size_t window) {
    const auto power = [&](size_t i) { return glm::dot(samples[i], samples[i]) / 2.0; };
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / window));
}

void Master(const Score& score, Samples& samples) {
    float peak = 0;
    for (Vec2 sample : samples) peak = std::max(peak, Peak(sample));
    if (peak < Gain(kInaudible)) throw std::runtime_error("'" + score.name + "' is silent");
    const float loudness = Loudness(samples, score.isMusic ? samples.size() : SampleAt(kEffectWindow));
    const float wanted = Gain((score.isMusic ? kMusicLoudness : kEffectLoudness) + score.level);
    const float gain = std::min(wanted / loudness, Gain(kHighestPeak) / peak);
    for (Vec2& sample : samples) sample *= gain;
}

// What rings past the end is heard over the beginning, exactly as if the piece had been played twice.
void WrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimSilence(Samples& samples) {
    while (!samples.empty() && Peak(samples.back()) < Gain(kInaudible)) samples.pop_back();
    const size_t fade = std::min(SampleAt(kFadeOut), samples.size() / 2);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

Samples Record(const Score& score) {
    Samples samples(SampleAt(EndOf(score) + kTail), Vec2(0));
    PlayTracks(score, samples);
    PlaySweeps(score, samples);
    if (!score.isMusic) {
        for (Vec2& sample : samples) sample = Vec2((sample.x + sample.y) / 2);
    }
    if (score.loopLength > 0) WrapAround(samples, SampleAt(score.loopLength));
    Master(score, samples);
    if (score.loopLength == 0) TrimSilence(samples);
    return samples;
}

}  // namespace Bake
