/*
 * Gathers finished pictures by folder, packs them onto pages and adds a job for each page. Packing
 * happens at once and fills in each picture's place and page size, while drawing waits until the
 * jobs run. The new products keep the addresses and kinds of the pictures, which causes no clash
 * because those were first taken out of the bakery.
 */
#include "bake/pages/pages.h"

#include <cstring>
#include <map>

#include <stb_rect_pack.h>

#include "engine/content/formats.h"

namespace Bake {
namespace {

constexpr int kPageSize = 1024;
// With its gutters such a picture takes 512, half a page, so four of the largest fit together.
constexpr int kLargestShared = 504;  // A larger picture gets a page of its own.
constexpr int kGutter = 4;  // Its edge pixels are repeated this far, so filtering meets no neighbour.

// Takes as many pictures as fit one page out of `waiting`, with their places filled in.
std::vector<Asset> FillPage(std::vector<Asset>& waiting) {
    std::vector<stbrp_rect> rects;
    for (const Asset& asset : waiting) {
        const auto [width, height] = asset.picture->page;
        rects.push_back({.w = width + 2 * kGutter, .h = height + 2 * kGutter});
    }
    stbrp_context packer;
    // One node per column lets the packer place rectangles to the pixel.
    std::vector<stbrp_node> nodes(kPageSize);
    stbrp_init_target(&packer, kPageSize, kPageSize, nodes.data(), kPageSize);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    std::vector<Asset> placed, left;
    std::array<int, 2> used{};
    for (size_t i = 0; i < rects.size(); i++) {
        // The packer leaves the rectangles in their first order, so they match `waiting` by index.
        const stbrp_rect& rect = rects[i];
        (rect.was_packed ? placed : left).push_back(waiting[i]);
        if (!rect.was_packed) continue;
        placed.back().picture->place[0] = rect.x + kGutter;
        placed.back().picture->place[1] = rect.y + kGutter;
        used = {std::max(used[0], rect.x + rect.w), std::max(used[1], rect.y + rect.h)};
    }
    // The page is trimmed to what is used, known only now: a lone picture of 100 by 50 is placed
    // at (4, 4) on a page of 108 by 58.
    for (Asset& asset : placed) asset.picture->page = used;
    waiting = std::move(left);
    return placed;
}

void Paste(const Texture& picture, int left, int top, Texture& page) {
    for (int y = -kGutter; y < picture.height + kGutter; y++) {
        for (int x = -kGutter; x < picture.width + kGutter; x++) {
            const int from =
                std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1);
            std::memcpy(&page.pixels[((top + y) * page.width + left + x) * 4], &picture.pixels[from * 4], 4);
        }
    }
}

std::string DrawPage(const Bakery& bakery, const std::vector<Asset>& pictures) {
    const PictureLayout& first = *pictures.front().picture;
    // Packed pictures start at 4 or more, so 0 means a picture with a page of its own, whose bytes
    // pass unchanged.
    if (first.place[0] == 0) return bakery.Read(pictures.front());

    Texture page{.width = first.page[0], .height = first.page[1]};
    page.pixels.resize(page.width * page.height * 4);
    for (const Asset& asset : pictures) {
        Paste(DecodeTexture(bakery.Read(asset)), asset.picture->place[0], asset.picture->place[1], page);
    }
    return Encode(page);
}

void AddPage(Bakery& bakery, const std::vector<Asset>& pictures) {
    // The job runs later, so it holds a copy of the pictures but only a reference to the bakery,
    // which must still exist then.
    bakery.Add({"pages", pictures.front().address, {ToJson(pictures).Dump()}, [&bakery, pictures] {
                    const std::string page = DrawPage(bakery, pictures);
                    std::vector<Product> products;
                    for (const Asset& asset : pictures) {
                        products.push_back({asset.address, asset.kind, page, asset.labels, asset.picture});
                    }
                    return products;
                }});
}

}  // namespace

void PackPages(Bakery& bakery) {
    std::map<std::filesystem::path, std::vector<Asset>> folders;
    for (const Asset& asset : bakery.TakePictures()) {
        if (std::ranges::max(asset.picture->page) > kLargestShared) {
            AddPage(bakery, {asset});
        } else {
            folders[std::filesystem::path(asset.address).parent_path()].push_back(asset);
        }
    }
    // Whatever got here fits an empty page, so each round places at least one picture and the loop
    // ends.
    for (auto& [folder, waiting] : folders) {
        while (!waiting.empty()) AddPage(bakery, FillPage(waiting));
    }
}

}  // namespace Bake
