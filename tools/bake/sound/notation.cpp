/*
 * Turns lines of words into notes with a start, length, key and velocity. Perform walks the steps,
 * takes the accent off each struck word, lets KeysOf find the keys under that step's chord, then
 * applies swing, transposition and a slight unevenness. CheckStep sends a word through the same
 * KeysOf, so a mistake can be found without performing the line.
 */
#include "bake/sound/notation.h"

#include <map>
#include <stdexcept>

#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace Bake {
namespace {

constexpr int kOctave = 12;
constexpr int kPlainVelocity = 88;
constexpr int kAccent = 22;
// Applies to the odd steps, counted from 0, which are also the ones that swing delays.
constexpr int kOffBeatSoftening = 7;
constexpr int kUnevenness = 4;
// The share of its steps for which a note sounds, before any ring is added.
constexpr float kLegato = 0.95f;

// Programs count from 0, as the sampler hands them to FluidSynth unchanged.
const std::map<std::string, int> kPrograms = {
    {"piano", 0},        {"electric_piano", 4}, {"celesta", 8},        {"glockenspiel", 9}, {"music_box", 10},
    {"vibraphone", 11},  {"marimba", 12},       {"xylophone", 13},     {"bells", 14},       {"dulcimer", 15},
    {"accordion", 21},   {"guitar", 24},        {"steel_guitar", 25},  {"bass", 32},        {"pizzicato", 45},
    {"harp", 46},        {"timpani", 47},       {"strings", 49},       {"choir", 53},       {"trumpet", 56},
    {"trombone", 57},    {"tuba", 58},          {"muted_trumpet", 59}, {"horn", 60},        {"brass", 61},
    {"oboe", 68},        {"bassoon", 70},       {"clarinet", 71},      {"flute", 73},       {"pan_flute", 75},
    {"ocarina", 79},     {"pad", 89},           {"banjo", 105},        {"koto", 107},       {"kalimba", 108},
    {"steel_drum", 114}, {"woodblock", 115}};

// On drums the key chooses the drum, so Perform leaves these keys free of transposition and octave
// shifts.
const std::map<std::string, int> kDrums = {
    {"kick", 36},   {"rim", 37},        {"snare", 38}, {"clap", 39},      {"hat", 42},      {"tom", 45},
    {"crash", 49},  {"tambourine", 54}, {"bongo", 60}, {"low_bongo", 61}, {"conga", 63},    {"low_conga", 64},
    {"shaker", 70}, {"clave", 75},      {"block", 76}, {"low_block", 77}, {"triangle", 81}, {"sleigh", 83}};

// A shape needs at least three intervals, because ChordTone indexes the first three. A fourth is
// heard through "*" alone.
const std::map<std::string, std::vector<int>> kChordShapes = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"sus", {0, 5, 7}}};

template <class Value>
const Value& Named(const std::map<std::string, Value>& table, const std::string& name, const char* kind) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::invalid_argument("'" + name + "' is no " + kind);
    return found->second;
}

// "F#m7" is 6 semitones above C, with "m7" left over.
std::pair<int, std::string> SplitLetter(const std::string& word) {
    // The position in this string is the semitone: C is at 0, F at 5 and B at 11.
    const size_t semitone = word.empty() ? std::string::npos : std::string_view("C D EF G A B").find(word[0]);
    if (semitone == std::string::npos) throw std::invalid_argument("'" + word + "' starts with no note");
    // For a one-letter word word[1] is the closing null, so there is no accidental. The result can
    // leave 0 to 11: "Cb" gives -1.
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {static_cast<int>(semitone) + accidental, word.substr(accidental == 0 ? 1 : 2)};
}

int KeyOfC(int octave) {
    // The C of octave 4 is (4 + 1) * 12 = 60, so "F#4" becomes 66.
    return (octave + 1) * kOctave;
}

int KeyNamed(const std::string& word) {
    const auto [semitone, rest] = SplitLetter(word);
    const auto octave = Engine::ParseInteger(rest);
    if (!octave || *octave < 0 || *octave > 8) throw std::invalid_argument("'" + word + "' has no octave");
    return KeyOfC(static_cast<int>(*octave)) + semitone;
}

// Brings a pitch into the twelve keys around the octave's C, so that chords follow each other by small moves.
int Near(int semitone, int octave) {
    constexpr int kBelowC = 5;
    // The range runs from 5 below C to 6 above it, at octave 4 from 55 to 66: G (7) lands on 55
    // and F# (6) on 66.
    return KeyOfC(octave) - kBelowC + (semitone + kBelowC + kOctave) % kOctave;
}

// 1, 2 and 3 are the root, third and fifth; 4 to 9 go on upwards; 0 is the fifth below.
int ChordTone(const Chord& chord, int number, int octave) {
    // The 2 added makes number 1 start a group of three and keeps 0 from going negative. In C
    // major at octave 4, number 5 has index 7: the third, one octave up, 60 + 4 + 12 = 76. Number
    // 0 has index 2: 60 + 7 - 12 = 55.
    const int index = number + 2;
    return Near(chord.root, octave) + chord.intervals[index % 3] + (index / 3 - 1) * kOctave;
}

// One word may strike several keys: "1+3" in C major at octave 4 gives 60 and 67. Digits build
// upwards from the root, while "*" folds each chord tone into Near's range by itself, so F major
// gives 65, 57 and 60.
std::vector<int> KeysOf(const std::string& word, const Chord& chord, const Manner& manner) {
    std::vector<int> keys;
    for (const std::string& name : Engine::Split(word, '+')) {
        if (manner.isDrums) {
            keys.push_back(Named(kDrums, name, "drum"));
        } else if (name == "*") {
            for (int interval : chord.intervals) keys.push_back(Near(chord.root + interval, manner.octave));
        } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
            keys.push_back(ChordTone(chord, name[0] - '0', manner.octave));
        } else {
            keys.push_back(KeyNamed(name));
        }
    }
    return keys;
}

// Takes a closing "!" (loud) or "?" (soft) off the word.
int TakeAccent(std::string& word) {
    const int accent = word.ends_with('!') ? kAccent : word.ends_with('?') ? -kAccent : 0;
    if (accent != 0) word.pop_back();
    return accent;
}

// "." is a rest and "-" holds the note before it; neither starts a note.
bool IsStruck(const std::string& word) {
    return word != "." && word != "-";
}

}  // namespace

Instrument InstrumentNamed(const std::string& name) {
    if (name == "drums") return {.isDrums = true};
    return {.program = Named(kPrograms, name, "instrument")};
}

Chord ChordNamed(const std::string& name) {
    const auto [root, shape] = SplitLetter(name);
    return {root, Named(kChordShapes, shape, "kind of chord")};
}

void CheckStep(const std::string& word, bool isDrums) {
    std::string plain = word;
    TakeAccent(plain);
    // The test sees the word with its accent, as in Perform, so "-!" counts as struck and is
    // refused. Any chord would do here, since the chord does not decide which words are valid.
    if (IsStruck(word)) KeysOf(plain, ChordNamed("C"), {.isDrums = isDrums});
}

std::vector<Note> Perform(const std::vector<std::string>& line, const Arrangement& arrangement,
                          const Manner& manner) {
    if (line.empty()) return {};
    // A line is never cut: fewer steps than words still play it once whole. With more, the last
    // repeat may stop partway.
    const int steps = std::max(arrangement.steps, static_cast<int>(line.size()));
    // With a step of 0.25 and a swing of 0.5, step 1 starts at 1.5 * 0.25 = 0.375, while step 2
    // stays at 0.5.
    const auto timeOf = [&](int step) { return (step + step % 2 * arrangement.swing) * arrangement.step; };
    const int shift = manner.isDrums ? 0 : arrangement.transpose + manner.shift * kOctave;
    const auto& chords = arrangement.chords;
    // The seed depends on the line's length alone, so performing the same line again gives the
    // same velocities.
    Engine::RandomSource hand(line.size());

    std::vector<Note> notes;
    for (int step = 0; step < steps; ++step) {
        std::string word = line[step % line.size()];
        if (!IsStruck(word)) continue;
        // Holds are followed into the line's repeat, but not past the last step. In "1 - - ." the
        // first note ends at step 3, which without swing or ring at 0.25 a step sounds for 0.75 *
        // 0.95 = 0.7125 seconds.
        int end = step + 1;
        while (end < steps && line[end % line.size()] == "-") ++end;
        const float length = (timeOf(end) - timeOf(step)) * kLegato + manner.ring;
        // TakeAccent also shortens the word, so this must come before KeysOf, which knows no
        // accents. Before the unevenness, "1!" on an even step has 88 + 22 = 110 and "1?" on an
        // odd one 88 - 22 - 7 = 59.
        const int velocity = kPlainVelocity + TakeAccent(word) - step % 2 * kOffBeatSoftening +
                             hand.Range(-kUnevenness, kUnevenness + 1);
        const Chord chord = chords.empty() ? ChordNamed("C") : chords[step % chords.size()];
        for (int key : KeysOf(word, chord, manner))
            notes.push_back({timeOf(step), length, key + shift, velocity});
    }
    return notes;
}

}  // namespace Bake
