/*
 * Reads scores from text and checks their notes, lengths and error lines, then records short
 * sounds and checks the samples themselves. ReadScores gives the scores in the order they are
 * written, and Record turns one of them into samples.
 */
#include <gmock/gmock.h>

#include "bake/sound/recording.h"
#include "engine/content/statement.h"

using namespace Bake;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<int> KeysOf(const Track& track) {
    std::vector<int> keys;
    for (const Note& note : track.notes) keys.push_back(note.key);
    return keys;
}

TEST(Score, PatternsFollowTheChordsAndAVariationLeavesItsOriginalAlone) {
    const std::vector<Score> scores = ReadScores(R"(
        phrase call: F#4 - - . Bb4+C5 . . . |  # Two strikes.
        music theme; tempo 60
            track tune flute; track bass bass octave 3
            chords: C | Am |
            tune: $call
            bass: 1 . . . 2 . . . |
        music bright like theme; tempo 120; transpose 2
    )");
    ASSERT_EQ(scores.size(), 2u);
    // Middle C is 60, so F#4 is 66. The phrase fills one bar and the chords two, which is why its
    // three keys come twice.
    EXPECT_THAT(KeysOf(scores[0].tracks[0]), ElementsAre(66, 70, 72, 66, 70, 72));
    // The numbers in the bass line pick tones of the bar's chord: C gives 48 and 52, A minor 45
    // and 48. Transposing by 2 raises each of them in the variation.
    EXPECT_THAT(KeysOf(scores[0].tracks[1]), ElementsAre(48, 52, 45, 48));
    EXPECT_THAT(KeysOf(scores[1].tracks[1]), ElementsAre(50, 54, 47, 50));
    // At tempo 60 a bar of eight steps lasts 4 seconds, so a step is 0.5, and a note held for two
    // more steps is 1.5.
    EXPECT_NEAR(scores[0].tracks[0].notes[0].length, 1.5f, 0.1f);
    EXPECT_EQ(scores[0].loopLength, 8);
    EXPECT_EQ(scores[1].loopLength, 4);
}

TEST(Score, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {{"play kazoo: C4", "no instrument"},
                                                         {"play harp: H4", "no note"},
                                                         {"play harp: C4 D4 |", "eight steps"},
                                                         {"play drums: C4", "no drum"},
                                                         {"tune: C4", "no track"},
                                                         {"tone 0>400", "above 0"},
                                                         {"play harp: $coda", "no phrase"},
                                                         {"sound a", "twice"}};
    for (const auto& [line, complaint] : cases) {
        try {
            ReadScores(std::string("sound a\n\n") + line);
            ADD_FAILURE() << line;
        } catch (const Engine::StatementError& error) {
            EXPECT_EQ(error.line, 3) << line;
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
    }
}

TEST(Recording, ANoteThatRingsPastALoopsEndCarriesOnAtItsStart) {
    // The tone lasts until 1.403, so 0.403 seconds of it belong at the loop's start. By the loop's
    // end it has made 10.67 waves, so a cut there would be heard as a jump.
    const Samples loop = Record(ReadScores("sound hum; loop 1; tone 110 at 0.903 for 0.5 decay 0").front());
    ASSERT_EQ(loop.size(), SampleAt(1));
    // Without a loud end the comparison of both ends would also pass for silence.
    EXPECT_GT(std::abs(loop.back().x), 0.1f);
    EXPECT_NEAR(loop.front().x, loop.back().x, 0.01f);
}

TEST(Recording, NothingClipsHoweverLoudItIsWritten) {
    const Samples blast =
        Record(ReadScores("sound blast; level 30; play brass: C4+E4+G4!; noise 900 volume 9").front());
    // The projection only decides which sample is the largest; the sample keeps its sign, hence
    // the outer abs.
    const float peak =
        std::abs(std::ranges::max(blast, {}, [](auto sample) { return std::abs(sample.x); }).x);
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.9f)));
}

}  // namespace
