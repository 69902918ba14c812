// Turns a score into samples: sampled instruments through FluidSynth, sweeps by arithmetic, then mastering.
#pragma once

#include <string>
#include <vector>

#include "bake/sound/score.h"
#include "engine/base/math.h"

namespace Bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<Engine::Vec2>;  // Left and right.

inline size_t SampleAt(float seconds) {
    return static_cast<size_t>(std::llround(static_cast<double>(seconds) * kSampleRate));
}

// The samples are long enough for every note and sweep. The tracks replace what is there; sweeps add to it.
void PlayTracks(const Score& score, Samples& samples);
void PlaySweeps(const Score& score, Samples& samples);

// The finished sound: as loud as its kind should be, never clipping, and without a seam if it loops.
Samples Record(const Score& score);

std::string EncodeOgg(const Samples& samples, bool isStereo);

}  // namespace Bake
