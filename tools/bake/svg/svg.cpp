/*
 * Finds every SVG file and gives the bakery a job for each picture it makes. Palette colours are
 * filled in first and references to baked pictures are looked up next, both before the job is
 * added. The job itself then puts those pictures into the text, draws it and makes the product.
 * Size, scale, border and palettes are all read from the attributes of the root element.
 */
#include "bake/svg/svg.h"

#include <sstream>

#include <fmt/format.h>

#include "bake/files/files.h"
#include "bake/svg/raster.h"
#include "engine/content/formats.h"

namespace Bake {
namespace {

constexpr std::string_view kPalettes = "ui/palettes.json";
// The opening quote is part of this, so only references that fill a double-quoted attribute from
// its start are found.
constexpr std::string_view kAssetScheme = "\"asset:";
constexpr float kLargestAtFullScale = 1024;
constexpr float kBackdropScale = 0.5f;
constexpr int kMostPixels = 2048;

[[noreturn]] void FailAtRoot(const Source& svg, std::string_view what) {
    const size_t root = svg.text.find("<svg");
    svg.Fail(root == std::string::npos ? 1 : svg.LineAt(root), what);
}

// The words of an attribute of the root element.
template <class T>
std::vector<T> Attribute(const Source& svg, std::string_view name) {
    const size_t root = svg.text.find("<svg");
    if (root == std::string::npos) FailAtRoot(svg, "there is no <svg> element");
    // The tag ends at the first '>'. Line breaks become spaces so that an attribute at the start
    // of a line is found too.
    std::string tag = svg.text.substr(root, svg.text.find('>', root) - root);
    std::ranges::replace(tag, '\n', ' ');
    // The space in front keeps 'width' from matching the end of 'stroke-width'.
    const std::string opening = fmt::format(" {}=\"", name);
    size_t start = tag.find(opening);
    if (start == tag.npos) return {};
    start += opening.size();
    std::istringstream words(tag.substr(start, tag.find('"', start) - start));
    // Reading stops at the first word that is not a T, so numbers have to be parted by spaces and
    // not commas. A missing attribute gives an empty list.
    return {std::istream_iterator<T>(words), {}};
}

Vec2 SizeOf(const Source& svg) {
    const auto width = Attribute<float>(svg, "width");
    const auto height = Attribute<float>(svg, "height");
    // Both are needed; with only one of them, the size comes from the last two numbers of the
    // viewBox.
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    if (const auto box = Attribute<float>(svg, "viewBox"); box.size() == 4) return {box[2], box[3]};
    FailAtRoot(svg, "the drawing needs a width and a height");
}

Insets BorderOf(const Source& svg, Vec2 size) {
    auto sides = Attribute<float>(svg, "data-border");
    // No border means 0 on every side, and a single number counts for all four.
    if (sides.size() <= 1) sides.assign(4, sides.empty() ? 0 : sides[0]);
    if (sides.size() != 4) FailAtRoot(svg, "data-border is one number, or left, top, right and bottom");
    if (sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) {
        FailAtRoot(svg, "data-border is larger than the drawing");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

Product Draw(const Source& svg, std::string address) {
    const Vec2 size = SizeOf(svg);
    const auto stated = Attribute<float>(svg, "data-scale");
    const float usual = std::max(size.x, size.y) > kLargestAtFullScale ? kBackdropScale : 1;
    // A drawing of 1600 by 900 is over the limit for full scale and becomes 800 by 450 pixels,
    // unless data-scale says otherwise. One of exactly 1024 keeps its full scale.
    const glm::ivec2 pixels = glm::round(size * (stated.empty() ? usual : stated[0]));
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kMostPixels) {
        FailAtRoot(svg, fmt::format("a picture has 1 to {} pixels each way: set data-scale", kMostPixels));
    }
    // Size and border stay in the drawing's own units, so a change of data-scale alters the
    // sharpness and not the measurements.
    return PictureProduct(std::move(address), Rasterise(svg, pixels), size, BorderOf(svg, size));
}

Source Painted(Source svg, const Json& palette) {
    for (size_t at = 0; (at = svg.text.find('$', at)) != std::string::npos;) {
        // A name is made of small letters and underscores, so a digit or capital ends it. If the
        // text ends first, the lengths below reach to its end.
        const size_t end = svg.text.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", at + 1);
        const std::string name = svg.text.substr(at + 1, end - at - 1);
        if (!palette.Contains(name)) svg.Fail(svg.LineAt(at), fmt::format("the palette has no ${}", name));
        // The search goes on from the start of the inserted text, so a palette's value may itself
        // name another colour.
        svg.text.replace(at, end - at, palette[name].AsString());
    }
    return svg;
}

std::vector<Asset> EmbeddedPictures(const Source& svg, const std::vector<Asset>& baked) {
    std::vector<Asset> pictures;
    for (size_t at = 0; (at = svg.text.find(kAssetScheme, at)) != std::string::npos;) {
        at += kAssetScheme.size();
        const std::string address = svg.text.substr(at, svg.text.find('"', at) - at);
        // An address alone is not enough: the asset must also have a picture.
        const auto isIt = [&](const Asset& asset) { return asset.picture && asset.address == address; };
        const auto found = std::ranges::find_if(baked, isIt);
        if (found == baked.end()) svg.Fail(svg.LineAt(at), fmt::format("no model makes \"{}\"", address));
        // A picture used several times is listed once, since the job replaces all its references
        // together.
        if (std::ranges::none_of(pictures, isIt)) pictures.push_back(*found);
    }
    return pictures;
}

void AddDrawing(Bakery& bakery, const Source& svg, const std::string& address,
                const std::vector<Asset>& baked) {
    const std::vector<Asset> embedded = EmbeddedPictures(svg, baked);
    // The embedded assets are listed with the text, because the result depends on them as well.
    // The job copies all it needs except the bakery, which must still exist when it runs.
    bakery.Add({"svg", svg.path, {address, svg.text, ToJson(embedded).Dump()}, [=, &bakery] {
                    Source whole = svg;
                    for (const Asset& asset : embedded) {
                        whole.text =
                            ReplaceAll(whole.text, fmt::format("{}{}\"", kAssetScheme, asset.address),
                                       fmt::format("\"{}\"", DataUri(DecodeTexture(bakery.Read(asset)))));
                    }
                    return std::vector{Draw(whole, address)};
                }});
}

}  // namespace

void BakeDrawings(Bakery& bakery) {
    // Finishes the jobs added so far, because drawings look up their embedded pictures among the
    // baked assets.
    const std::vector<Asset> baked = bakery.Finish();
    Json palettes;
    for (const Source& source : bakery.Sources("ui", ".json")) {
        if (source.path == kPalettes) bakery.Attempt(source.path, [&] { palettes = ParseJson(source); });
    }
    for (const Source& svg : bakery.Sources("", ".svg")) {
        bakery.Attempt(svg.path, [&] {
            const auto names = Attribute<std::string>(svg, "data-palettes");
            // A drawing without palettes keeps its plain address. One that names 'day' and 'night'
            // makes two pictures, ending in '_day' and '_night', and none at the plain address.
            if (names.empty()) AddDrawing(bakery, svg, svg.Address(), baked);
            for (const std::string& name : names) {
                if (!palettes.Contains(name))
                    FailAtRoot(svg, fmt::format("{} has no \"{}\"", kPalettes, name));
                AddDrawing(bakery, Painted(svg, palettes[name]), svg.Address() + "_" + name, baked);
            }
        });
    }
}

}  // namespace Bake
