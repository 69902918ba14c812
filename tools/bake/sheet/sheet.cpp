/*
 * Lays out the baked assets that match the asked subjects in a grid and returns it as a PNG.
 * Expand turns subjects into names, CellsOf matches these with finished assets and pairs each
 * caption with a drawing function, and DrawSheet runs those functions in parallel, embeds the
 * results in an SVG and rasterises it. Pictures are read as late as the drawing, while a mesh is
 * decoded once for all its sides.
 */
#include "bake/sheet/sheet.h"

#include <fmt/format.h>

#include "bake/models/language/library.h"
#include "bake/models/render/portrait.h"
#include "bake/sheet/mesh_view.h"
#include "bake/svg/raster.h"
#include "engine/content/formats.h"

namespace Bake {
namespace {

constexpr int kWidest = 1760;
constexpr int kCaptionHeight = 22;
constexpr int kPadding = 8;
constexpr Portrait kSides[]{{.yaw = 28, .pitch = 18}, {.yaw = 150, .pitch = -30}, {.yaw = -70, .pitch = 70}};

// draw is called from ParallelFor after CellsOf has returned, so it may run beside other cells and
// must hold nothing local to CellsOf by reference.
struct Cell {
    std::string caption;
    std::function<Texture()> draw;
};

// A model file stands for the addresses that it defines.
std::vector<std::string> Expand(const std::vector<std::string>& subjects) {
    std::vector<std::string> names;
    for (std::string subject : subjects) {
        const bool isFile = subject.ends_with(".model");
        // Read before the path is cut below, since the shortened name no longer leads to the file.
        const std::string text = isFile ? ReadFile(subject) : "";
        // The order of the roots matters: "content/models/trees/oak.model" loses "content/" first,
        // then "models/", and becomes "trees/oak.model". Whatever stands before a root goes too,
        // so absolute paths work.
        for (const std::string_view root : {"content/", "models/"}) {
            if (const size_t at = subject.find(root); at != subject.npos) subject.erase(0, at + root.size());
        }
        if (subject.ends_with('/')) subject.pop_back();
        names.push_back(subject);
        const ModelFile file = ParseModelFile({"models/" + subject, text});
        for (const Definition& definition : file.definitions)
            names.push_back(Defined{&file, &definition}.Address());
    }
    return names;
}

// Copies the layout's rectangle row by row, at four bytes a pixel. On a page 100 wide, left 10 and
// top 2 start at byte (2 * 100 + 10) * 4 = 840. The rectangle must lie within the page.
Texture CutOut(const Texture& page, const PictureLayout& layout) {
    const auto [left, top, width, height] = layout.place;
    Texture picture{.width = width, .height = height};
    for (int y = top; y < top + height; y++) {
        const auto row = page.pixels.begin() + (y * page.width + left) * 4;
        picture.pixels.insert(picture.pixels.end(), row, row + width * 4);
    }
    return picture;
}

std::vector<Cell> CellsOf(Bakery& bakery, const SheetOptions& options) {
    const std::vector<std::string> names = Expand(options.subjects);
    std::vector<Cell> cells;
    for (const Asset& asset : bakery.Finish()) {
        const auto isNamed = [&](const std::string& name) {
            return asset.address == name || asset.HasLabel(name);
        };
        if (std::ranges::none_of(names, isNamed)) continue;
        const std::string name = std::filesystem::path(asset.address).filename();
        if (asset.picture) {
            // Refers to the bakery and to the asset in the list from Finish, so both must outlive
            // the drawing.
            cells.push_back(
                {name, [&] { return CutOut(DecodeTexture(bakery.Read(asset)), *asset.picture); }});
        } else if (asset.kind == AssetKind::Mesh && options.sides) {
            const Mesh mesh = DecodeMesh(bakery.Read(asset));
            for (const Portrait& side : kSides) {
                // Captures by value, because mesh ends with this iteration. The first side alone
                // carries the caption, with the number of triangles. Drawing at twice the cell's
                // size leaves detail for the SVG to scale down.
                cells.push_back({&side == kSides ? fmt::format("{}: {}", name, mesh.indices.size() / 3) : "",
                                 [=] { return DrawMesh(mesh, side.View(), options.cell * 2); }});
            }
        }
    }
    // DrawSheet relies on at least one cell: std::clamp must not get an upper bound below its
    // lower bound of 1.
    if (cells.empty()) throw std::runtime_error("nothing baked goes by that name");
    return cells;
}

}  // namespace

std::string DrawSheet(Bakery& bakery, const SheetOptions& options) {
    const std::vector<Cell> cells = CellsOf(bakery, options);
    const int count = static_cast<int>(cells.size());
    // Cells of 220 allow 1760 / 220 = 8 columns. Fewer cells make a narrower sheet, and a cell
    // wider than kWidest still gets one column.
    const int columns = std::clamp(kWidest / options.cell, 1, count);
    const int captionHeight = options.bare ? 0 : kCaptionHeight;
    const int padding = options.bare ? 0 : kPadding;
    const glm::ivec2 pitch(options.cell, options.cell + captionHeight);
    // The rows round up: 9 cells in 8 columns take (9 + 7) / 8 = 2.
    const glm::ivec2 size = pitch * glm::ivec2(columns, (count + columns - 1) / columns);

    std::vector<std::string> elements(count);
    // Each call writes its own element, so the threads need no lock and the cells keep their
    // order.
    ParallelFor(count, [&](size_t i) {
        elements[i] = fmt::format(
            R"svg(<g transform="translate({0} {1})"><image x="{2}" y="{2}" width="{3}" height="{3}" href="{4}"/>
                  <text x="{5}" y="{6}" stroke="#2B2440" stroke-width="3" paint-order="stroke">{7}</text></g>)svg",
            i % columns * pitch.x, i / columns * pitch.y, padding, options.cell - 2 * padding,
            DataUri(cells[i].draw()), options.cell / 2, options.cell + captionHeight / 2,
            options.bare ? "" : cells[i].caption);
    });
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="DejaVu Sans" font-size="15"
                text-anchor="middle" fill="white"><rect width="100%" height="100%" fill="{}"/>{}</svg>)",
        size.x, size.y, options.background, fmt::join(elements, ""));
    return EncodePng(Rasterise({"sheet", svg}, size));
}

}  // namespace Bake
