/*
 * Runs bake jobs in parallel, reuses the results of those whose key the store remembers, and
 * writes the collected assets out. Jobs queue up until Finish runs them; taking pictures and
 * publishing both call it first. Failures become messages, so the other jobs go on. The mutex
 * guards the assets and errors that workers share, but not the job list, so a running job must not
 * add another.
 */
#include "bake/pipeline/bakery.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "engine/content/formats.h"

namespace Bake {

namespace fs = std::filesystem;

Product PictureProduct(std::string address, const Texture& pixels, Vec2 size, Insets border) {
    return {.address = std::move(address),
            .kind = AssetKind::Picture,
            .bytes = Encode(pixels),
            .picture = PictureLayout{.size = {size.x, size.y},
                                     .border = {border.left, border.top, border.right, border.bottom},
                                     .place = {0, 0, pixels.width, pixels.height},
                                     .page = {pixels.width, pixels.height}}};
}

// Workers draw indices from one counter, so a slow item does not hold up the others. The threads
// join when `workers` is destroyed, before `next` goes, so all work is done on return. An
// exception that escapes `work` would end the program.
void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // The core count may be reported as 0, hence the floor of 1.
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

Bakery::Bakery(fs::path sources, fs::path cache) : _sources(std::move(sources)), _store(std::move(cache)) {}

std::vector<Source> Bakery::Sources(std::string_view folder, std::string_view extension) const {
    std::vector<Source> sources;
    if (!exists(_sources / folder)) return sources;
    for (const fs::path& path : fs::recursive_directory_iterator(_sources / folder)) {
        if (path.extension() != extension) continue;
        sources.push_back({path.lexically_relative(_sources).generic_string(), ReadFile(path)});
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(sources, {}, &Source::path);
    return sources;
}

void Bakery::Add(Job job) {
    _jobs.push_back(std::move(job));
}

void Bakery::Attempt(std::string_view source, const std::function<void()>& work) {
    std::string message;
    try {
        return work();
    } catch (const SourceError& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = fmt::format("content/{}: error: {}", source, error.what());
    }
    const std::scoped_lock lock(_mutex);
    _errors.insert(message);
}

void Bakery::Run(const Job& job) {
    std::string key = fmt::format("{} {}", CodeDigest(job.step), job.source);
    // Digesting each input first keeps the borders between them: "ab", "c" and "a", "bc" give
    // different keys.
    for (const std::string& input : job.inputs) key += Digest(input);
    key = Digest(key);

    auto assets = _store.Recall(key);
    const bool isNew = !assets;
    if (isNew) {
        assets.emplace();
        for (const Product& product : job.make()) {
            assets->push_back({product.address, product.kind, _store.Put(product.bytes),
                               std::ssize(product.bytes), product.labels, product.picture});
        }
        // Comes after all products are stored, so a job that throws is not remembered and is tried
        // again next time.
        _store.Remember(key, *assets);
    }
    // Products are made outside the lock, so slow jobs still run side by side.
    const std::scoped_lock lock(_mutex);
    _assets.insert(_assets.end(), assets->begin(), assets->end());
    _jobsRun += isNew;
}

const std::vector<Asset>& Bakery::Finish() {
    ParallelFor(_jobs.size(), [&](size_t i) { Attempt(_jobs[i].source, [&] { Run(_jobs[i]); }); });
    // A later call then runs only the jobs added since.
    _jobs.clear();

    const auto identity = [](const Asset& asset) { return std::tie(asset.address, asset.kind); };
    // Threads finish in any order; sorting undoes that and puts twins side by side. Assets of
    // different kinds may share an address.
    std::ranges::sort(_assets, {}, identity);
    if (const auto twin = std::ranges::adjacent_find(_assets, {}, identity); twin != _assets.end()) {
        _errors.insert(fmt::format("content: error: two sources make \"{}\"", twin->address));
    }
    return _assets;
}

std::string Bakery::Read(const Asset& asset) const {
    return ReadFile(_store.PathOf(asset.file));
}

std::vector<Asset> Bakery::TakePictures() {
    Finish();
    const auto isPicture = [](const Asset& asset) { return asset.picture.has_value(); };
    std::vector<Asset> pictures;
    std::ranges::copy_if(_assets, std::back_inserter(pictures), isPicture);
    std::erase_if(_assets, isPicture);
    return pictures;
}

void Bakery::Publish(const fs::path& folder) {
    create_directories(folder);
    std::set<fs::path> wanted{folder / Catalogue::kFileName};
    for (const Asset& asset : Finish()) {
        const fs::path path = folder / asset.file;
        // Several assets may name the same file, which is handled once. A file already there is
        // kept as it is, so its name has to stand for its contents.
        if (wanted.insert(path).second && !exists(path)) WriteFile(path, Read(asset));
    }
    WriteFile(folder / Catalogue::kFileName, ToJson(_assets).Dump());

    // Only what looks like a baked file, in case the folder was named by mistake.
    const size_t nameLength = Digest("").size();
    for (const fs::path& path : fs::directory_iterator(folder)) {
        const std::string name = path.filename().string();
        const bool isBaked =
            name.size() == nameLength && name.find_first_not_of("0123456789abcdef") == name.npos;
        if (isBaked && !wanted.contains(path)) remove(path);
    }
}

}  // namespace Bake
