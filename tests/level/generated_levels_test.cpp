/*
 * Checks the shipped levels purely as data, without starting the game. The helpers read them from
 * the catalogue into maps keyed by level number and judge one level at a time. The first test
 * applies that judgement to the campaign, the rounds and the daily levels alike, and the other two
 * look at how the campaign develops from level to level.
 */
#include <map>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "engine/content/catalogue.h"
#include "level/records/level_info.h"

namespace Systems {
namespace {

using namespace testing;
using Levels = std::map<int, LevelInfo>;

// A batch has to stay below this number, so it holds at most four cards.
constexpr int kCardSlots = 5;

Json Content(std::string_view address) {
    return Json::Parse(Catalogue::Read(address));
}

Levels Campaign() {
    Levels levels;
    for (const char* file : {"levels/levels_1", "levels/levels_2", "levels/levels_3"}) {
        // merge() keeps the entry that is already there, so a level number found in two files
        // makes the total fall short of the expected 6000.
        levels.merge(FromJson<Levels>(Content(file)));
    }
    return levels;
}

std::set<std::string> Toys(std::string_view label) {
    std::set<std::string> names;
    for (const auto& address : Catalogue::Addresses(label, AssetKind::Mesh))
        names.insert(Split(address, '/').back());
    return names;
}

bool IsToy(const ObjectInfo& entry) {
    return entry.type == "valid" || entry.type == "invalid";
}

int ToyCount(const LevelInfo& level) {
    int count = 0;
    for (const ObjectInfo& entry : level.objects) count += IsToy(entry) ? entry.count : 0;
    return count;
}

// Empty for a level that the spawner can build and the cards can deal.
std::string FaultOf(const LevelInfo& level) {
    // Looked up once and shared, since this function runs for thousands of levels.
    static const auto toys = Toys("toys");
    std::set<std::string> names;
    std::map<std::string, int> entries;
    for (const ObjectInfo& entry : level.objects) {
        if (entry.count < 1 || !names.insert(entry.name).second) return "empty or repeated " + entry.name;
        if (IsToy(entry) && !toys.contains(entry.name)) return "unknown " + entry.name;
        // Counts kinds, not pieces: each valid entry gets one card however many toys it spawns, so
        // batches of 4 and 2 need six valid entries.
        ++entries[entry.type];
    }
    // A type that never occurred reads as zero here, because operator[] creates it.
    if (!entries["valid"] || !entries["invalid"]) return "no goal or no filler";
    if (std::reduce(level.cardBatch.begin(), level.cardBatch.end()) != entries["valid"])
        return "cards left over";
    for (int size : level.cardBatch) {
        if (size < 1 || size >= kCardSlots) return "a batch does not fit the row";
    }
    return level.time > 0 ? "" : "no time";
}

TEST(GeneratedLevels, AllCanBeBuiltAndDealtAndNoTwoAreAlike) {
    const Levels daily = FromJson<Levels>(Content("config/DailyChallenge02")["levelDatas"]);
    const std::pair<Levels, int> series[] = {
        {Campaign(), 6000}, {FromJson<Levels>(Content("levels/rounds_1")), 600}, {daily, 366}};
    // Shared by all the series, so a daily level may not repeat a campaign level either.
    std::set<std::set<std::string>> heaps;
    for (const auto& [levels, count] : series) {
        ASSERT_THAT(levels, SizeIs(count));
        // The right size together with a hit for every number proves that the keys run from 1 to
        // count without a gap; at() throws on a missing one.
        for (int number = 1; number <= count; ++number) {
            const LevelInfo& level = levels.at(number);
            ASSERT_EQ(level.level, number);
            ASSERT_EQ(FaultOf(level), "") << number << " of " << count;
            std::set<std::string> heap;
            // A set of the dumped entries ignores their order, so two levels that list the same
            // objects differently still count as alike, whatever their time or batches.
            for (const ObjectInfo& entry : level.objects) heap.insert(ToJson(entry).Dump());
            ASSERT_TRUE(heaps.insert(heap).second) << number << " of " << count;
        }
    }
    for (const auto& [day, level] : daily) {
        ASSERT_THAT(level.objects, Each(Field(&ObjectInfo::type, Ne("seasonalObject")))) << day;
    }
}

TEST(GeneratedLevels, FollowTheCurve) {
    const Levels levels = Campaign();
    const auto lookalikes = Toys("lookalike");
    EXPECT_NEAR(ToyCount(levels.at(2)), 20, 2);
    EXPECT_NEAR(ToyCount(levels.at(29)), 95, 15);

    std::map<LevelDifficulty, int> share;
    for (const auto& [number, level] : levels) {
        SCOPED_TRACE(number);
        ++share[level.diff];
        const bool isEasy = level.diff == LevelDifficulty::EASY;
        // A harder level comes at 10 or later and right after an easy one, so two never follow
        // each other. The number is tested first, which keeps at() from being asked for level 0.
        ASSERT_TRUE(isEasy || (number >= 10 && levels.at(number - 1).diff == LevelDifficulty::EASY));
        // Unequal flags mean exactly one holds: an easy level has no lookalike, and a harder one
        // has at least one.
        ASSERT_NE(isEasy, std::ranges::any_of(level.objects,
                                              [&](auto& toy) { return lookalikes.contains(toy.name); }));
        ASSERT_THAT(ToyCount(level), AllOf(Ge(number < 400 ? 1 : 145), Le(220)));
    }
    // Out of 6000 levels, about a fifth are hard and a tenth extra hard.
    EXPECT_NEAR(share[LevelDifficulty::HARD], 1200, 100);
    EXPECT_NEAR(share[LevelDifficulty::EXTRAHARD], 600, 50);
}

TEST(GeneratedLevels, NewThingsAreIntroducedOneAtATime) {
    const Levels levels = Campaign();
    std::map<std::string, int> firstLevel;
    std::set<std::string> extrasSeen;
    for (const auto& [number, level] : levels) {
        std::vector<std::string> extras;
        for (const ObjectInfo& entry : level.objects) {
            // The map runs in ascending order and emplace() keeps the first value, so this records
            // the earliest level of each object.
            firstLevel.emplace(entry.name, number);
            if (!IsToy(entry))
                extras.push_back(entry.name.starts_with("colorbomb") ? "colorbomb" : entry.name);
        }
        for (const auto& extra : extras) {
            // The level that first brings an extra may hold no other extra beside it.
            if (extrasSeen.insert(extra).second) EXPECT_THAT(extras, SizeIs(1)) << number;
        }
    }
    for (const auto& [won, names] :
         FromJson<std::map<int, std::vector<std::string>>>(Content("config/NewPack02"))) {
        // A pack won at level 10 may hold nothing seen up to level 10, and at least one of its
        // toys has to turn up in level 11.
        for (const auto& name : names) EXPECT_GT(firstLevel.at(name), won) << name;
        EXPECT_TRUE(std::ranges::any_of(names, [&](auto& name) { return firstLevel.at(name) == won + 1; }))
            << won;
    }
}

}  // namespace
}  // namespace Systems
