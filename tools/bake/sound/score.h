// A sound effect or a piece of music as it is written down in content/sound: notes on tracks, and synthesised
// sweeps. docs/content.md describes the language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Bake {

struct Instrument {
    int program = 0;  // General MIDI, counted from 0.
    bool isDrums = false;
};

struct Note {
    float start = 0;  // Seconds.
    float length = 0;
    int key = 60;  // 60 is middle C.
    int velocity = 90;
};

struct Track {
    Instrument instrument;
    float volume = 1;
    float pan = 0;  // From -1, left, to 1, right.
    std::vector<Note> notes;
};

// A tone or a band of noise that glides from one pitch to another while it dies away.
struct Sweep {
    bool isNoise = false;
    float from = 440;  // Hertz.
    float to = 440;
    float start = 0;  // Seconds.
    float length = 0.1f;
    float attack = 0.003f;
    float volume = 1;
    float decay = 4;   // The level falls by e to this power; 0 holds it.
    float bright = 0;  // Tones: how much of the overtones, from 0 to 1.
    float wobble = 0;  // Tones: the rate of a vibrato, in hertz.
    float focus = 1;   // Noise: higher is a narrower, more whistling band.
};

struct Score {
    std::string name;
    bool isMusic = false;
    float loopLength = 0;  // Seconds; 0 for a sound that plays once.
    float level = 0;       // Decibels above the usual loudness of its kind.
    float reverb = 0.2f;
    std::vector<Track> tracks;
    std::vector<Sweep> sweeps;
};

// Throws Engine::StatementError.
std::vector<Score> ReadScores(std::string_view text);

}  // namespace Bake
