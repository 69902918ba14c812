// Runs the jobs that turn sources into assets: side by side, and only those whose inputs are new.
// A step is a function that adds jobs; steps.cpp lists them.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/pipeline/source.h"
#include "bake/pipeline/store.h"
#include "engine/base/math.h"
#include "engine/content/texture.h"

namespace Bake {

struct Product {
    std::string address;
    AssetKind kind = AssetKind::Data;
    std::string bytes;
    std::vector<std::string> labels;
    std::optional<PictureLayout> picture;
};

// A picture that is shown at `size` canvas units.
Product PictureProduct(std::string address, const Texture& pixels, Vec2 size, Insets border = {});

struct Job {
    std::string step;                            // The folder of tools/bake that holds its code.
    std::string source;                          // The path to blame for a failure that names no line.
    std::vector<std::string> inputs;             // Everything else that the products depend on.
    std::function<std::vector<Product>()> make;  // Runs on any thread; reports a mistake by throwing.
};

class Bakery {
public:
    Bakery(std::filesystem::path sources, std::filesystem::path cache);

    // The files with that extension in a folder of content/ ("" for all of it) and below, sorted by path.
    std::vector<Source> Sources(std::string_view folder, std::string_view extension) const;

    void Add(Job job);

    // Runs work that may throw, and keeps its mistake for the report so that the rest can go on.
    void Attempt(std::string_view source, const std::function<void()>& work);

    // Runs the jobs added so far and gives everything baked yet, by address: a step may build on earlier
    // ones.
    const std::vector<Asset>& Finish();
    std::string Read(const Asset& asset) const;

    // Takes the pictures out of what is baked, for the step that packs them onto pages.
    std::vector<Asset> TakePictures();

    // Makes the folder hold exactly the baked assets and their catalogue.
    void Publish(const std::filesystem::path& folder);

    const std::set<std::string>& Errors() const { return _errors; }
    int JobsRun() const { return _jobsRun; }

private:
    void Run(const Job& job);

    std::filesystem::path _sources;
    Store _store;
    std::vector<Job> _jobs;
    std::mutex _mutex;
    std::vector<Asset> _assets;
    std::set<std::string> _errors;
    int _jobsRun = 0;
};

// Calls work(0) ... work(count - 1) on all cores.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Bake
