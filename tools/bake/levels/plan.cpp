/*
 * Parses a plan's text into a Plan and answers what the plan asks of a given level. Plan::Read
 * hands each statement to ReadStatement, which picks a reader by the leading word, and the readers
 * check their values as they go. Order matters in the text: stages rise by level, and a kind comes
 * before the rhythm that names it. StageAt and KindAt rely on these checks and make none of their
 * own.
 */
#include "bake/levels/plan.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/content/statement.h"

namespace Bake {
namespace {

using Systems::LevelDifficulty;

void ReadStage(Plan& plan, Statement& in) {
    Stage stage{.level = in.Number()};
    in.Options({{"objects", &stage.objects},
                {"cards", &stage.cards},
                {"wanted", &stage.wanted},
                {"fillers", &stage.fillers}});
    // Strictly rising levels let StageAt search by level, and keep it from dividing by zero
    // between two stages.
    Require(plan.stages.empty() || plan.stages.back().level < stage.level, "stages go in order of level");
    // With 3 cards, 9 wanted objects and 4 kinds of filler, a stage needs at least 13 objects. A
    // count still at its default of 0 is refused here too.
    Require(stage.cards >= 1 && stage.fillers >= 1 && stage.wanted >= stage.cards &&
                stage.objects >= stage.wanted + stage.fillers,
            "every card and every filler needs an object");
    plan.stages.push_back(stage);
}

void ReadKind(Plan& plan, Statement& in) {
    const std::string name = in.Word();
    // This creates the kind on first mention, and a later statement with the same name changes the
    // same entry. Names other than hard and extra keep the difficulty EASY.
    LevelKind& kind = plan.kinds[name];
    if (name == "hard") kind.diff = LevelDifficulty::HARD;
    if (name == "extra") kind.diff = LevelDifficulty::EXTRAHARD;
    in.Options({{"size", &kind.size},
                {"lookalikes", &kind.lookalikes},
                {"base", &kind.baseSeconds},
                {"each", &kind.secondsEach}});
}

void ReadRhythm(Plan& plan, Statement& in) {
    plan.rhythmStart = RoundToInt(in.Number());
    while (!in.AtEnd()) {
        plan.rhythm.push_back(in.Word());
        // KindAt looks these names up with at(), which would throw in the middle of generating if
        // one were unknown.
        Require(plan.kinds.contains(plan.rhythm.back()), "there is no kind ", plan.rhythm.back());
    }
}

void ReadExtra(Plan& plan, Statement& in) {
    Extra extra{.type = in.Word(), .names = Split(in.Word(), ',')};
    in.Options({{"debut", &extra.debut},
                {"every", &extra.every},
                {"count", &extra.count},
                {"most", &extra.most},
                {"seconds", &extra.seconds}});
    // The default of most is 0, so an extra with count 3 and no higher limit gets most 3.
    extra.most = std::max(extra.most, extra.count);
    Require(extra.debut >= 2 && extra.every >= 1 && extra.count >= 1, "an extra needs a debut and an every");
    for (const Extra& other : plan.extras) {
        Require(other.debut != extra.debut, other.names.front(), " has its debut on that level");
    }
    plan.extras.push_back(extra);
}

void ReadGift(Plan& plan, Statement& in) {
    // One gift statement becomes one array, so a gift can hold several rewards. The braces below
    // guarantee that the type is read before the amount.
    Json rewards = Json::Array();
    while (!in.AtEnd())
        rewards.Append(Json::Object({{"type", in.Word()}, {"amount", RoundToInt(in.Number())}}));
    plan.gifts.Append(rewards);
}

void ReadStatement(Plan& plan, Statement& in) {
    if (in.Take("stage")) return ReadStage(plan, in);
    if (in.Take("kind")) return ReadKind(plan, in);
    if (in.Take("rhythm")) return ReadRhythm(plan, in);
    if (in.Take("extra")) return ReadExtra(plan, in);
    if (in.Take("gift")) return ReadGift(plan, in);
    if (in.Take("pack")) return plan.packs.push_back({in.Word(), RoundToInt(in.Number())});
    const std::string word = in.Word();
    Require(word == "rounds" || word == "daily", "there is no statement ", word);
    (word == "rounds" ? plan.roundsLike : plan.dailyLike) = RoundToInt(in.Number());
}

}  // namespace

Plan Plan::Read(const Source& source) {
    Plan plan;
    try {
        ReadStatements(source.text, [&](Statement& in) { ReadStatement(plan, in); });
    } catch (const StatementError& error) {
        source.Fail(error.line, error.what());
    }
    // StageAt takes the first or last stage, KindAt divides by the length of the rhythm, and
    // levels before the rhythm use easy. Each of the three would break without its part of this
    // check.
    if (plan.stages.empty() || plan.rhythm.empty() || !plan.kinds.contains("easy")) {
        source.Fail(1, "a plan needs a stage, a rhythm and the kind easy");
    }
    return plan;
}

// Blends the two stages around a level. Between 30 objects at level 10 and 50 at level 20, level
// 15 has share 0.5 and gets 40. Levels outside the range get the nearest stage unchanged, with
// that stage's own level in it. The results can be fractions.
Stage Plan::StageAt(int level) const {
    const auto next = std::ranges::lower_bound(stages, float(level), {}, &Stage::level);
    if (next == stages.begin()) return stages.front();
    if (next == stages.end()) return stages.back();
    const Stage& last = next[-1];
    const float share = (float(level) - last.level) / (next->level - last.level);
    const auto between = [&](float Stage::*field) { return Lerp(last.*field, (*next).*field, share); };
    return {float(level), between(&Stage::objects), between(&Stage::cards), between(&Stage::wanted),
            between(&Stage::fillers)};
}

// With a rhythm of easy, hard, extra that starts at level 5, level 9 has index 4 % 3 = 1 and is
// hard. The reference points into the plan, which must outlive it.
const LevelKind& Plan::KindAt(int level) const {
    return kinds.at(level < rhythmStart ? "easy" : rhythm[(level - rhythmStart) % rhythm.size()]);
}

}  // namespace Bake
