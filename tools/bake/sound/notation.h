// The words that music is written in: instruments, pitches, chords and lines of notes.
// A word that means nothing throws std::invalid_argument.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/sound/score.h"

namespace Bake {

struct Chord {
    int root = 0;                // Semitones above C.
    std::vector<int> intervals;  // Semitones above the root, the root's own 0 first.
};

// What turns the steps of a line into seconds and keys.
struct Arrangement {
    float step = 0.25f;  // Seconds.
    float swing = 0;     // Every second step is late by this share of a step.
    int transpose = 0;
    int steps = 0;              // A shorter line repeats until it is this long.
    std::vector<Chord> chords;  // One a step.
};

// How one track plays its line.
struct Manner {
    bool isDrums = false;
    int octave = 4;  // Where the notes taken from the chords lie.
    int shift = 0;   // Octaves up for the whole line.
    float ring = 0;  // Seconds that a note sounds on after its last step.
};

Instrument InstrumentNamed(const std::string& name);
Chord ChordNamed(const std::string& name);

// Throws unless the word is a step that a line may hold.
void CheckStep(const std::string& word, bool isDrums);

std::vector<Note> Perform(const std::vector<std::string>& line, const Arrangement& arrangement,
                          const Manner& manner);

}  // namespace Bake
