/*
 * Turns the text of a score file into finished scores. A reader takes the statements one at a time
 * and builds a draft for each sound or piece of music, and most statements act on the latest
 * draft. Notes stay as words until the whole text is read; only then does each draft work out its
 * length and have its lines performed. So a setting applies to the whole score even when it stands
 * below the notes, and a draft made from another can change how the copied lines are played.
 */
#include "bake/sound/score.h"

#include "bake/sound/notation.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/content/statement.h"

namespace Bake {
namespace {

using namespace Engine;
using Words = std::vector<std::string>;

constexpr size_t kStepsInBar = 8;
// A step is half a beat, so a bar of eight steps lasts four beats.
constexpr float kStepsInBeat = 2;
constexpr size_t kMostTracks = 16;
// The ring that a track of a sound effect starts with; a track of music starts with 0. The 'ring'
// option replaces either.
constexpr float kEffectRing = 0.5f;
constexpr float kHighestPitch = 16000;

struct DraftTrack {
    std::string name;
    Track track;
    Manner manner;
    Words line;
};

// A score whose lines are still words, so that a variation can have them played another way.
struct Draft {
    Score score;
    Arrangement arrangement;
    std::vector<DraftTrack> tracks;

    // Call this once for each draft, because it appends the performed tracks to the score.
    Score Finish() {
        if (score.isMusic) {
            // Music lasts as long as its chords or its longest line, whichever is more. With 32
            // chord steps and a line of 40, it has 40 steps, and at 0.25 seconds a step it loops
            // after 10 seconds. This replaces anything a 'loop' statement set, which therefore
            // counts only for sounds.
            size_t steps = arrangement.chords.size();
            for (const DraftTrack& draft : tracks) steps = std::max(steps, draft.line.size());
            arrangement.steps = static_cast<int>(steps);
            score.loopLength = steps * arrangement.step;
        }
        for (DraftTrack& draft : tracks) {
            draft.track.notes = Perform(draft.line, arrangement, draft.manner);
            score.tracks.push_back(draft.track);
        }
        return score;
    }
};

class Reader {
public:
    void Read(Statement& statement) {
        const std::string word = statement.Word();
        if (word == "sound" || word == "music") return Begin(statement, word == "music");
        // Phrases belong to the whole text and not to a score, so they may come before the first
        // sound.
        if (word == "phrase") return ReadPhrase(statement);
        Require(!_drafts.empty(), "'", word, "' comes before any sound or music");
        if (word == "tone" || word == "noise") return ReadSweep(statement, word == "noise");
        if (word == "track") return SetUp(TrackNamed(statement.Word()), statement);
        if (word == "play") return ReadPlay(statement);
        // A colon marks a line of chords or notes; without one, the word must be a setting
        // followed by a number. The words tested above are taken first, so a track with such a
        // name cannot be given a line.
        if (statement.Take(":")) return word == "chords" ? ReadChords(statement) : ReadLine(word, statement);
        ReadSetting(word, statement.Number());
    }

    std::vector<Score> Finish() {
        std::vector<Score> scores;
        for (Draft& draft : _drafts) scores.push_back(draft.Finish());
        return scores;
    }

private:
    Draft& Current() { return _drafts.back(); }

    // The pointer leads into the vector of drafts, so it must not be kept once another draft is
    // added.
    const Draft* FindDraft(const std::string& name) const {
        const auto found =
            std::ranges::find(_drafts, name, [](const Draft& draft) { return draft.score.name; });
        return found == _drafts.end() ? nullptr : &*found;
    }

    void Begin(Statement& statement, bool isMusic) {
        const std::string name = statement.Word();
        Require(!FindDraft(name), "'", name, "' is written twice");
        Draft draft;
        if (statement.Take("like")) {
            const std::string original = statement.Word();
            Require(FindDraft(original), "there is no '", original, "' above");
            // Copies everything read so far: settings, chords, sweeps, tracks and their lines.
            // Statements that follow change only the copy, and notes written for a copied track go
            // on from the end of its line.
            draft = *FindDraft(original);
        }
        draft.score.name = name;
        draft.score.isMusic = isMusic;
        _drafts.push_back(std::move(draft));
    }

    void ReadSetting(const std::string& name, float value) {
        Score& score = Current().score;
        Arrangement& arrangement = Current().arrangement;
        // Level is in decibels and transpose moves either way, so these two may go below 0.
        Require(value >= 0 || name == "level" || name == "transpose", "'", name, "' cannot be negative");
        Require(value > 0 || (name != "tempo" && name != "step"), "'", name, "' cannot be 0");
        if (name == "tempo") {
            // At a tempo of 120, a beat is 0.5 seconds and a step 0.25. Tempo and 'step' set the
            // same value, so the later of the two wins.
            arrangement.step = 60 / value / kStepsInBeat;
        } else if (name == "transpose") {
            arrangement.transpose = RoundToInt(value);
        } else {
            // The pointers lead into the current draft, so the map is built afresh for each
            // setting.
            const std::map<std::string, float*> settings = {{"step", &arrangement.step},
                                                            {"swing", &arrangement.swing},
                                                            {"level", &score.level},
                                                            {"reverb", &score.reverb},
                                                            {"loop", &score.loopLength}};
            Require(settings.contains(name), "'", name, "' is no statement");
            *settings.at(name) = value;
        }
    }

    void ReadSweep(Statement& statement, bool isNoise) {
        // '400>800' glides between two pitches. A single '400' is both front and back, which gives
        // a steady pitch.
        const Words pitches = Split(statement.Word(), '>');
        Sweep sweep{isNoise, Statement::ToNumber(pitches.front()), Statement::ToNumber(pitches.back())};
        float repeat = 1;
        float every = 0;
        statement.Options({{"at", &sweep.start},
                           {"for", &sweep.length},
                           {"attack", &sweep.attack},
                           {"volume", &sweep.volume},
                           {"decay", &sweep.decay},
                           {"bright", &sweep.bright},
                           {"wobble", &sweep.wobble},
                           {"focus", &sweep.focus},
                           {"repeat", &repeat},
                           {"every", &every}});
        // The sweep is later played by dividing by its first pitch, its length and its focus, and
        // by fading in over its attack, so none of them may be 0.
        Require(std::min({sweep.from, sweep.to, sweep.length, sweep.attack, sweep.focus}) > 0,
                "pitches, 'for', 'attack' and 'focus' must be above 0");
        Require(std::min(sweep.start, every) >= 0, "'at' and 'every' cannot be negative");
        Require(std::max(sweep.from, sweep.to) <= kHighestPitch, "the pitch is too high to hear");
        // With 'at' 0.1, 'repeat' 3 and 'every' 0.2, copies start at 0.1, 0.3 and 0.5 seconds.
        // Without 'every' they all start together and add up.
        for (int i = 0; i < repeat; ++i, sweep.start += every) Current().score.sweeps.push_back(sweep);
    }

    // Finds a track or makes it. An empty name makes a new track each time, so that every 'play'
    // has its own. The reference holds only until the next track is added.
    DraftTrack& TrackNamed(const std::string& name) {
        auto& tracks = Current().tracks;
        const auto found = std::ranges::find(tracks, name, &DraftTrack::name);
        if (found != tracks.end() && !name.empty()) return *found;
        Require(tracks.size() < kMostTracks, "too many tracks");
        return tracks.emplace_back(DraftTrack{name});
    }

    // Setting up a track again replaces its instrument and manner completely: options left out
    // return to their defaults, not to what they were before. Its line of notes stays.
    void SetUp(DraftTrack& draft, Statement& statement) {
        draft.track = {InstrumentNamed(statement.Word())};
        draft.manner = {.isDrums = draft.track.instrument.isDrums,
                        .ring = Current().score.isMusic ? 0 : kEffectRing};
        // Options are read as floats, so the whole numbers pass through these two and are rounded
        // afterwards.
        float octave = draft.manner.octave;
        float shift = 0;
        statement.Options({{"volume", &draft.track.volume},
                           {"pan", &draft.track.pan},
                           {"ring", &draft.manner.ring},
                           {"octave", &octave},
                           {"shift", &shift}});
        Require(std::min(draft.track.volume, draft.manner.ring) >= 0,
                "'volume' and 'ring' cannot be negative");
        draft.manner.octave = RoundToInt(octave);
        draft.manner.shift = RoundToInt(shift);
        // The line may have been written for another instrument, here or in the score this one was
        // copied from, so its steps are checked again for drums or notes.
        for (const std::string& step : draft.line) CheckStep(step, draft.manner.isDrums);
    }

    void ReadPlay(Statement& statement) {
        DraftTrack& draft = TrackNamed("");
        SetUp(draft, statement);
        Require(statement.Take(":"), "a colon and notes must follow the instrument and its options");
        Append(draft, statement);
    }

    void ReadLine(const std::string& name, Statement& statement) {
        // Unlike a 'track' statement, a line never makes a track, so a misspelt name is an error.
        // Several lines for one track join end to end.
        const auto found = std::ranges::find(Current().tracks, name, &DraftTrack::name);
        Require(found != Current().tracks.end(), "there is no track '", name, "'");
        Append(*found, statement);
    }

    void Append(DraftTrack& draft, Statement& statement) {
        for (const std::string& step : ReadSteps(statement)) {
            CheckStep(step, draft.manner.isDrums);
            draft.line.push_back(step);
        }
    }

    void ReadPhrase(Statement& statement) {
        const std::string name = '$' + statement.Word();
        Require(statement.Take(":"), "a colon and notes must follow the phrase's name");
        // Phrases used inside this one are already expanded here, so writing one of them anew
        // later does not change it.
        _phrases[name] = ReadSteps(statement);
    }

    Words ReadSteps(Statement& statement) {
        Words steps;
        while (!statement.AtEnd()) {
            const std::string word = statement.Word();
            if (word == "|") {
                // Counts from the start of this statement, with phrases expanded: a bar line after
                // 8 or 16 steps is accepted, one after 12 is not. The bar line itself takes no
                // step.
                Require(steps.size() % kStepsInBar == 0, "a bar must have eight steps");
            } else if (word.starts_with('$')) {
                Require(_phrases.contains(word), "there is no phrase '", word, "' above");
                steps.insert(steps.end(), _phrases[word].begin(), _phrases[word].end());
            } else {
                steps.push_back(word);
            }
        }
        return steps;
    }

    // The chords of a bar share it evenly.
    void ReadChords(Statement& statement) {
        while (!statement.AtEnd()) {
            std::vector<Chord> bar{ChordNamed(statement.Word())};
            while (!statement.Take("|")) bar.push_back(ChordNamed(statement.Word()));
            for (size_t step = 0; step < kStepsInBar; ++step) {
                // With three chords in a bar, whole-number division gives steps 0 to 2 the first,
                // 3 to 5 the second, and 6 and 7 the third.
                Current().arrangement.chords.push_back(bar[step * bar.size() / kStepsInBar]);
            }
        }
    }

    std::vector<Draft> _drafts;
    std::map<std::string, Words> _phrases;
};

}  // namespace

std::vector<Score> ReadScores(std::string_view text) {
    Reader reader;
    // Spaces around each colon make it a word of its own, so 'bass:' and 'bass :' read the same.
    ReadStatements(ReplaceAll(std::string(text), ":", " : "),
                   [&](Statement& statement) { reader.Read(statement); });
    return reader.Finish();
}

}  // namespace Bake
