/*
 * Resolves picture addresses to places on shared pages and keeps the pages' pixels in memory only
 * while they are needed. Pictures indexes the catalogue once, on first use, and a Sprite is just a
 * pointer to one of its entries. Page hands out the texture of a page and marks it as used,
 * without reading pixels. PixelsOf reads them when they are asked for, dropping the pages used
 * longest ago if the budget is exceeded, and LetGoOfPixels frees them early.
 */
#include "engine/content/sprite.h"

#include <map>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/content/arrival.h"
#include "engine/content/catalogue.h"
#include "engine/content/formats.h"

namespace Engine {
namespace {

// Several times what the fullest screen shows, so no page of the frame being drawn is ever dropped.
constexpr size_t kPixelBudget = size_t{96} << 20;

struct LazyPage {
    Texture texture;
    const Asset* asset = nullptr;  // One of the pictures on it, which tells where it is read from.
    uint64_t lastUse = 0;
    bool isDamaged = false;  // Its file could not be read: told once, and never read again.
};

}  // namespace

struct Sprite::Entry {
    const Asset* asset;
    LazyPage* page;
};

namespace {

// The keys are views of strings in the catalogue, which stays loaded for the run. Sprites, entries
// and byTexture hold pointers into these maps, which works because map nodes do not move when
// others are added.
struct Pictures {
    std::map<std::string_view, LazyPage> pages;
    std::unordered_map<std::string_view, Sprite::Entry> entries;
    std::unordered_map<const Texture*, LazyPage*> byTexture;
    size_t loadedBytes = 0;
    uint64_t uses = 0;

    Pictures() {
        for (const Asset& asset : Catalogue::All()) {
            if (!asset.picture) continue;
            // Pictures with the same file meet in one LazyPage. The last of them becomes its
            // asset, and any would do, since all lead to the same file.
            LazyPage& page = pages[asset.file];
            page.asset = &asset;
            // The page's size is known from the catalogue, so it can be told before any pixels are
            // read.
            page.texture.width = asset.picture->page[0];
            page.texture.height = asset.picture->page[1];
            entries[asset.address] = {&asset, &page};
            byTexture[&page.texture] = &page;
        }
    }

    // Decodes before it drops anything, so a damaged file throws with the other pages and the byte
    // count untouched. With 2048 x 2048 pages of 4 channels, 16 MiB each, six fill the 96 MiB
    // exactly and the seventh drops one. A page larger than the whole budget is still loaded, once
    // all others are gone.
    void Load(LazyPage& page) {
        Texture texture = DecodeTexture(page.asset->Read());
        while (loadedBytes > 0 && loadedBytes + texture.pixels.size() > kPixelBudget) DropOldest();
        loadedBytes += texture.pixels.size();
        texture.version = page.texture.version;  // The same pixels as before they were let go.
        // Assigned in place, so the texture keeps its address, by which byTexture and the callers
        // of Page know it.
        page.texture = std::move(texture);
    }

    void LetGo(LazyPage& page) {
        loadedBytes -= page.texture.pixels.size();
        // A new vector gives the memory back, where clear() would keep the capacity. On a page
        // without pixels this changes nothing.
        page.texture.pixels = std::vector<uint8_t>();
    }

    void DropOldest() {
        // Needs at least one page with pixels, or oldest stays null. Load ensures it by calling
        // this only while loadedBytes is above zero.
        LazyPage* oldest = nullptr;
        for (auto& [file, page] : pages) {
            if (!page.texture.pixels.empty() && (!oldest || page.lastUse < oldest->lastUse)) oldest = &page;
        }
        loadedBytes -= oldest->texture.pixels.size();
        oldest->texture.pixels = std::vector<uint8_t>();
    }
};

Pictures& AllPictures() {
    static Pictures pictures;
    return pictures;
}

const PictureLayout& LayoutOf(const Sprite::Entry* entry) {
    // A page of 1 by 1 keeps Uv from dividing by zero for the empty sprite, which gets an empty
    // rectangle at the origin.
    static const PictureLayout kEmpty{.page = {1, 1}};
    return entry ? *entry->asset->picture : kEmpty;
}

}  // namespace

Sprite::Sprite(std::string_view address) {
    if (address.empty()) return;
    const auto& entries = AllPictures().entries;
    if (const auto found = entries.find(address); found != entries.end()) {
        // Each address has a single entry, so comparing two sprites by pointer tells whether they
        // name the same picture.
        _entry = &found->second;
    } else {
        Log::Fault(fmt::format("There is no picture at \"{}\"", address));
    }
}

bool Sprite::Exists(std::string_view address) {
    return AllPictures().entries.contains(address);
}

std::string_view Sprite::Address() const {
    return _entry ? std::string_view(_entry->asset->address) : "";
}

Vec2 Sprite::Size() const {
    const auto [width, height] = LayoutOf(_entry).size;
    return {width, height};
}

Insets Sprite::Border() const {
    const auto [left, top, right, bottom] = LayoutOf(_entry).border;
    return {left, top, right, bottom};
}

Rect Sprite::Uv() const {
    const PictureLayout& layout = LayoutOf(_entry);
    const auto [x, y, width, height] = layout.place;
    const Vec2 page(layout.page[0], layout.page[1]);
    // For example, a picture at 256, 128 of 64 x 32 pixels on a page of 1024 x 512 runs from
    // (0.25, 0.25) to (0.3125, 0.3125).
    return {Vec2(x, y) / page, Vec2(x + width, y + height) / page};
}

const Texture* Sprite::Page() const {
    if (!_entry || _entry->page->isDamaged) return nullptr;
    Pictures& pictures = AllPictures();
    LazyPage& page = *_entry->page;
    // Pixels already in memory need no file, so only a page without them asks whether its file has
    // arrived. If not, it is requested and the caller gets null for now.
    if (page.texture.pixels.empty() && !Arrival::IsHere(*page.asset)) {
        Arrival::Ask(*page.asset);
        if (Arrival::IsAwaited(*page.asset)) Arrival::NoteWaited();
        return nullptr;
    }
    // A counter instead of a clock, so that no two uses are equal and DropOldest has a strict
    // order even within one frame.
    page.lastUse = ++pictures.uses;
    return &page.texture;
}

void LetGoOfPixels(const Texture& texture) {
    Pictures& pictures = AllPictures();
    // Textures that are not pages of the catalogue, such as pages of glyphs, are not found here
    // and keep their pixels.
    if (const auto found = pictures.byTexture.find(&texture); found != pictures.byTexture.end()) {
        pictures.LetGo(*found->second);
    }
}

// The texture passed in is the one inside the LazyPage, so after Load its pixels are the fresh
// ones. The span is empty for a damaged page, and it dangles once the page is let go or dropped by
// a later load.
std::span<const uint8_t> PixelsOf(const Texture& texture) {
    Pictures& pictures = AllPictures();
    const auto found = pictures.byTexture.find(&texture);
    if (found == pictures.byTexture.end() || !texture.pixels.empty() || found->second->isDamaged)
        return texture.pixels;
    try {
        pictures.Load(*found->second);
    } catch (const ContentError& error) {
        // Drawn without its pixels from now on: each frame would tell of it again.
        found->second->isDamaged = true;
        Log::Fault(
            fmt::format("the page of the picture \"{}\": {}", found->second->asset->address, error.what()));
    }
    return texture.pixels;
}

}  // namespace Engine
