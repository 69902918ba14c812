/*
 * Queues the jobs that write the campaign's files, the rounds, the daily levels and the list of
 * new packs. For each plan, AddJobs reads the statements, collects the toys from the assets that
 * Finish returns, checks the packs against them and then adds one job for each output address. The
 * jobs call GenerateLevel number by number and use the number as the key in the JSON. The toys
 * have to be baked before this runs, because their meshes are the source of the toy list.
 */
#include "bake/levels/levels.h"

#include <fmt/ranges.h>

#include "bake/levels/generator.h"

namespace Bake {
namespace {

constexpr int kLevelFiles = 3;
constexpr int kLevelsPerFile = 2000;
constexpr int kRounds = 600;
constexpr int kDays = 366;
constexpr size_t kToysShownOfNewPack = 9;

std::vector<Toy> ToysOf(const std::vector<Asset>& assets) {
    const auto nameOf = [](const Asset& toy) { return Split(toy.address, '/').back(); };
    std::vector<Asset> meshes;
    std::ranges::copy_if(assets, back_inserter(meshes), [](const Asset& asset) {
        return asset.kind == AssetKind::Mesh && asset.HasLabel("toys");
    });
    std::vector<Toy> toys;
    for (const Asset& mesh : meshes) {
        // A mesh labelled lookalike is no toy of its own. It goes into the list of each toy whose
        // address follows "like:" in one of its labels.
        if (mesh.HasLabel("lookalike")) continue;
        // The pack is the second segment of the address and the name is the last: toys/farm/cow
        // gives the toy cow in the pack farm.
        toys.push_back({nameOf(mesh), Split(mesh.address, '/')[1]});
        for (const Asset& other : meshes) {
            if (other.HasLabel("like:" + mesh.address)) toys.back().lookalikes.push_back(nameOf(other));
        }
    }
    return toys;
}

Json Levels(const Plan& plan, const std::vector<Toy>& toys, Series series, int first, int count) {
    Json::Members levels;
    for (int number = first; number < first + count; ++number) {
        levels.emplace_back(std::to_string(number), ToJson(GenerateLevel(plan, toys, series, number)));
    }
    return Json::Object(std::move(levels));
}

// By the level whose win shows the pack.
Json NewPacks(const Plan& plan, const std::vector<Toy>& toys) {
    std::map<int, std::vector<std::string>> shown;
    for (const Pack& pack : plan.packs) {
        for (const Toy& toy : toys) {
            // A pack that is there from level 1 has no earlier win to show it. One that starts at
            // level 21 is listed under 20.
            if (toy.pack != pack.name || pack.firstLevel == 1) continue;
            auto& names = shown[pack.firstLevel - 1];
            // Packs that start at the same level share one list, and so share its limit of nine
            // names.
            if (names.size() < kToysShownOfNewPack) names.push_back(toy.name);
        }
    }
    return ToJson(shown);
}

void CheckPacks(const Source& source, const Plan& plan, const std::vector<Toy>& toys) {
    for (const Pack& pack : plan.packs) {
        if (std::ranges::count(toys, pack.name, &Toy::pack) > 0) continue;
        source.Fail(source.LineAt(source.text.find("pack " + pack.name)),
                    "there are no toys in " + pack.name);
    }
}

void AddJobs(Bakery& bakery, const Source& source) {
    const Plan plan = Plan::Read(source);
    const std::vector<Toy> toys = ToysOf(bakery.Finish());
    CheckPacks(source, plan, toys);
    // The toys are spelled out as text to stand among a job's inputs, so that a new toy or
    // lookalike changes the inputs even when the plan's text stays the same.
    std::string toyList;
    for (const Toy& toy : toys) toyList += fmt::format("{}/{} {}\n", toy.pack, toy.name, toy.lookalikes);

    const auto add = [&](const std::string& address, const std::function<Json()>& make) {
        // The job copies the address and the maker, which in turn copies the plan and the toys, so
        // it can still run after AddJobs has returned.
        bakery.Add({"levels", source.path, {address, source.text, toyList}, [=] {
                        return std::vector<Product>{{address, AssetKind::Text, make().Dump()}};
                    }});
    };
    for (int file = 0; file < kLevelFiles; ++file) {
        // File index 1 becomes levels_2 and starts at 1 * 2000 + 1, so it holds levels 2001 to
        // 4000.
        add(fmt::format("levels/levels_{}", file + 1),
            [=] { return Levels(plan, toys, Series::Campaign, file * kLevelsPerFile + 1, kLevelsPerFile); });
    }
    add("levels/rounds_1", [=] { return Levels(plan, toys, Series::Rounds, 1, kRounds); });
    add("config/NewPack02", [=] { return NewPacks(plan, toys); });
    add("config/DailyChallenge02", [=] {
        return Json::Object(
            {{"levelDatas", Levels(plan, toys, Series::Daily, 1, kDays)}, {"thresholdRewards", plan.gifts}});
    });
}

}  // namespace

void BakeLevels(Bakery& bakery) {
    for (const Source& source : bakery.Sources("levels", ".plan")) {
        bakery.Attempt(source.path, [&] { AddJobs(bakery, source); });
    }
}

}  // namespace Bake
