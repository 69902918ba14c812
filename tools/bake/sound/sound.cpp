/*
 * Reads each sound file and gives the bakery one job per score in it, which records the score and
 * encodes it as Ogg.
 */
#include "bake/sound/sound.h"

#include "bake/sound/recording.h"
#include "engine/content/statement.h"

namespace Bake {
namespace {

void AddScores(Bakery& bakery, const Source& source) {
    try {
        for (const Score& score : ReadScores(source.text)) {
            // The whole text is listed beside the name, because phrases and 'like' let a score
            // depend on lines elsewhere in the file. The job holds its own copy of the score, as
            // the list ends with this loop.
            bakery.Add({"sound", source.path, {source.text, score.name}, [score] {
                            return std::vector<Product>{{score.name,
                                                         AssetKind::Sound,
                                                         EncodeOgg(Record(score), score.isMusic),
                                                         {score.isMusic ? "music" : "effects"}}};
                        }});
        }
    } catch (const StatementError& error) {
        source.Fail(error.line, error.what());
    }
}

}  // namespace

void BakeSounds(Bakery& bakery) {
    for (const Source& source : bakery.Sources("sound", ".sound")) {
        bakery.Attempt(source.path, [&] { AddScores(bakery, source); });
    }
}

}  // namespace Bake
