/*
 * Builds a level from the plan, the toys and a random source seeded by series and number, so the
 * same input gives the same level. A Generator serves one level: it draws a pool of toys, splits
 * it into goals and fillers, shares the objects out among them, deals the cards into batches and
 * adds extras, whose seconds go into the time limit. The steps use one random source in turn, so
 * changing their order or adding a draw changes the levels that come out.
 */
#include "bake/levels/generator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/content/statement.h"

namespace Bake {
namespace {

using Systems::LevelInfo;

constexpr int kLargestBatch = 4;  // The row has five slots, and the deck covers one.
constexpr int kThemePacks = 3;
constexpr int kMostExtraKinds = 2;
constexpr float kSizeSpread = 0.06f;
constexpr float kCountdownStep = 5;
// Stands in for the level number outside the campaign, so that packs and extras count as
// introduced long ago and none has its debut.
constexpr int kPastEveryDebut = 1'000'000;

class Generator {
public:
    // The series fills the upper half of the seed and the number the lower, so equal numbers in
    // two series get different seeds. `_level` reads `_kind`, which therefore has to be declared
    // before it.
    Generator(const Plan& plan, Series series, int number)
        : _plan(plan),
          _series(series),
          _kind(plan.KindAt(series == Series::Campaign ? number : number + plan.rhythmStart)),
          _stage(plan.StageAt(series == Series::Campaign ? number
                              : series == Series::Rounds ? plan.roundsLike
                                                         : plan.dailyLike)),
          _progress(series == Series::Campaign ? number : kPastEveryDebut),
          _random(RandomSource(uint64_t(series) << 32 | number).Bits()),
          _level{.level = number, .diff = _kind.diff} {}

    LevelInfo Generate(const std::vector<Toy>& toys) {
        const float size = _kind.size * _random.Range(1 - kSizeSpread, 1 + kSizeSpread);
        std::vector<Toy> pool = DrawToys(toys);
        Require(pool.size() >= 2, "a level needs two toys");
        // At most half of the pool become goals, which leaves toys over for fillers.
        const int cards = std::min<int>(RoundToInt(_stage.cards * size), pool.size() / 2);
        const int wanted = RoundToInt(_stage.wanted * size);

        // Has to run before the goals are picked, since it reorders the pool. The lookalikes count
        // towards the stage's number of fillers.
        std::vector<std::string> fillers = TakeLookalikes(pool);
        std::vector<std::string> goals;
        for (const Toy& toy : pool) {
            if (std::ssize(goals) < cards) {
                goals.push_back(toy.name);
            } else if (fillers.size() < _stage.fillers) {
                fillers.push_back(toy.name);
            }
        }
        _random.Shuffle(goals);
        Share(wanted, goals, "valid");
        Share(RoundToInt(_stage.objects * size) - wanted, fillers, "invalid");
        DealBatches(cards);

        const float seconds = _kind.baseSeconds + _kind.secondsEach * float(wanted) + AddExtras();
        // Rounds up to a full step of 5 seconds: 92.1 becomes 95.
        _level.time = std::ceil(seconds / kCountdownStep) * kCountdownStep;
        return _level;
    }

private:
    // The toys in order of preference: a pack that is new today, then a few packs that make the theme.
    std::vector<Toy> DrawToys(const std::vector<Toy>& toys) {
        std::vector<Pack> packs = _plan.packs;
        std::erase_if(packs, [&](const Pack& pack) { return pack.firstLevel > _progress; });
        _random.Shuffle(packs);
        const auto isNew = [&](const Pack& pack) { return pack.firstLevel == _progress; };
        // Shuffled first, so chance decides the order within both groups.
        std::partition(packs.begin(), packs.end(), isNew);

        std::vector<Toy> pool;
        auto settled = std::ssize(pool);
        for (int i = 0; i < std::ssize(packs); ++i) {
            std::ranges::copy_if(toys, back_inserter(pool),
                                 [&](const Toy& toy) { return toy.pack == packs[i].name; });
            std::span unsettled(pool.begin() + settled, pool.end());
            _random.Shuffle(unsettled);
            // Everything after `settled` is shuffled again with the next pack. A new pack settles
            // at once and stays in front; without one, the first three packs mix into a theme, and
            // each later pack follows, shuffled by itself.
            if (isNew(packs[i]) || i + 1 >= kThemePacks) settled = std::ssize(pool);
        }
        return pool;
    }

    // Moves their originals to the front of the pool, where the goals come from.
    std::vector<std::string> TakeLookalikes(std::vector<Toy>& pool) {
        std::vector<std::string> lookalikes;
        for (Toy& toy : pool) {
            if (toy.lookalikes.empty() || lookalikes.size() >= _kind.lookalikes) continue;
            lookalikes.push_back(_random.Pick(toy.lookalikes));
            // Swaps only with a place already passed or its own, so no toy is looked at twice.
            std::swap(toy, pool[lookalikes.size() - 1]);
        }
        return lookalikes;
    }

    // Half of the objects are shared out evenly and the rest by chance.
    void Share(int total, const std::vector<std::string>& names, const std::string& type) {
        const int kinds = int(names.size());
        // With 20 objects of 4 kinds, each gets (5 + 1) / 2 = 3 and the other 8 fall by chance. No
        // kind gets less than one, even when the total is smaller than the number of kinds.
        const int least = std::max(1, (total / kinds + 1) / 2);
        std::vector<int> counts(kinds, least);
        for (int left = total - least * kinds; left > 0; --left) ++_random.Pick(counts);
        for (int i = 0; i < kinds; ++i) _level.objects.push_back({names[i], counts[i], type});
    }

    // As few batches as the row allows, as even as can be.
    void DealBatches(int cards) {
        // Divides what is left by the batches left: 10 cards make 3 batches of 3, 3 and 4.
        for (int batches = (cards + kLargestBatch - 1) / kLargestBatch; batches > 0; --batches) {
            _level.cardBatch.push_back(cards / batches);
            cards -= _level.cardBatch.back();
        }
    }

    // Gives the seconds that they add.
    float AddExtras() {
        std::vector<Extra> extras = _plan.extras;
        const auto debut = std::ranges::find(extras, float(_progress), &Extra::debut);
        // On its debut level an extra comes alone and in its base count.
        if (debut != extras.end()) return Add(*debut, debut->count);

        _random.Shuffle(extras);
        float seconds = 0;
        int kinds = 0;
        for (const Extra& extra : extras) {
            if (extra.debut > float(_progress) || !_random.Chance(1 / extra.every)) continue;
            // A daily win does not count towards the season.
            const bool fits =
                extra.type == "seasonalObject" ? _series != Series::Daily : ++kinds <= kMostExtraKinds;
            if (fits) seconds += Add(extra, _random.Range(int(extra.count), int(extra.most) + 1));
        }
        return seconds;
    }

    // Gives the extra's seconds once, whatever the count.
    float Add(const Extra& extra, int count) {
        _level.objects.push_back({_random.Pick(extra.names), count, extra.type});
        return extra.seconds;
    }

    const Plan& _plan;
    const Series _series;
    const LevelKind& _kind;
    const Stage _stage;
    const int _progress;  // The level up to which packs and extras have been introduced.
    RandomSource _random;
    LevelInfo _level;
};

}  // namespace

LevelInfo GenerateLevel(const Plan& plan, const std::vector<Toy>& toys, Series series, int number) {
    return Generator(plan, series, number).Generate(toys);
}

}  // namespace Bake
