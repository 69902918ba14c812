/*
 * Turns text into placed glyphs and glyphs into distance fields on shared pages. Shape splits the
 * text into runs by the face that has each letter and lets HarfBuzz place them, with measures in
 * ems. Picture takes a glyph's id from there, and the first time has FreeType trace and render it,
 * makes the field and copies it into the atlas. Faces, atlas and pictures are static: made at
 * first use and kept until the program ends.
 */
#include "engine/text/font.h"

#include <array>
#include <deque>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/content/catalogue.h"
#include "engine/text/distance_field.h"

namespace Engine::Font {
namespace {

constexpr int kPixelsPerEm = 80;
constexpr int kPageSize = 1024;
constexpr int kShapingScale = 4096;
// In the order they are asked for a letter: the game's own, then the wider alphabets, then emoji and symbols.
constexpr std::array<std::string_view, 3> kFaces = {"fonts/main", "fonts/fallback", "fonts/symbols"};

// The release function is part of the type, so an Owned pointer stores no deleter of its own.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct Face {
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<FT_FaceRec, FT_Done_Face> outlines;

    bool Has(char32_t code) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(shaper.get(), code, &glyph);
    }
};

struct Typefaces {
    // Declared before the faces so that it is destroyed after them: FT_Done_FreeType also discards
    // the faces still open, and FT_Done_Face must not run on those afterwards.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    std::array<Face, kFaces.size()> faces;

    Typefaces() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType does not start");
        library.reset(opened);
        for (size_t face = 0; face < kFaces.size(); ++face) faces[face] = Load(kFaces[face]);
    }

    Face Load(std::string_view address) const {
        const Asset* asset = Catalogue::Find(address, AssetKind::Font);
        // An address the catalogue does not know gives an empty path, which fails to open and so
        // ends in the same ContentError as an unreadable file.
        const std::string path = asset ? asset->Path() : "";
        FT_Face outlines = nullptr;
        if (FT_New_Face(library.get(), path.c_str(), 0, &outlines) != 0) {
            throw ContentError("Cannot read the font " + std::string(address));
        }
        FT_Set_Pixel_Sizes(outlines, 0, kPixelsPerEm);
        // Both may go at the end of this function, since the font holds a reference to its face,
        // and the face one to the file's data.
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
        hb_font_t* shaper = hb_font_create(face.get());
        hb_font_set_scale(shaper, kShapingScale, kShapingScale);
        return {decltype(Face::shaper)(shaper), decltype(Face::outlines)(outlines)};
    }
};

const Face& FaceAt(uint16_t index) {
    // Loaded by the first call. If that throws, the next call tries again.
    static const Typefaces typefaces;
    return typefaces.faces[index];
}

// The first face that has the letter; when none has it, the main one draws its own blank box.
uint16_t FaceFor(char32_t code) {
    for (uint16_t face = 0; face < kFaces.size(); ++face) {
        if (FaceAt(face).Has(code)) return face;
    }
    return 0;
}

void ShapeRun(std::u32string_view characters, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) {
    // Without ligatures a caret can stand between any two letters.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    const uint16_t face = FaceFor(characters[begin]);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // HarfBuzz gets the whole text with the run marked in it, so it sees the letters around the
    // run, and each cluster is an index into the whole text, not into the run.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(characters.data()), characters.size(),
                        begin, end - begin);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(FaceAt(face).shaper.get(), buffer.get(), &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper's scale makes an em 4096 units, so an advance of 2048 becomes 0.5.
    constexpr float kToEms = 1.0f / kShapingScale;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({{face, static_cast<uint16_t>(infos[i].codepoint)},
                          infos[i].cluster,
                          places[i].x_advance * kToEms,
                          Vec2(places[i].x_offset, places[i].y_offset) * kToEms});
    }
}

// Pages of distance fields, filled row by row.
class Atlas {
public:
    GlyphPicture Add(const Texture& field, Vec2 topLeft) {
        const glm::ivec2 size(field.width, field.height);
        // One more pixel each way leaves an empty column and row between neighbouring fields.
        const glm::ivec2 corner = Reserve(size + 1);
        Texture& page = _pages.back();
        for (int y = 0; y < size.y; ++y) {
            std::copy_n(&field.pixels[y * size.x], size.x,
                        &page.pixels[(corner.y + y) * kPageSize + corner.x]);
        }
        // The page changed in place, under the same address; the version is what tells a holder of
        // the page that its pixels are new.
        ++page.version;
        constexpr float kPage = kPageSize, kEm = kPixelsPerEm;
        // The first rectangle is the field's place on the page, from 0 to 1 with y down; the
        // second its place around the glyph's origin in ems, y up. A field of 60 by 90 with its
        // top left at (-6, 70) reaches from (-0.075, -0.25) to (0.675, 0.875).
        return {&page,
                {Vec2(corner) / kPage, Vec2(corner + size) / kPage},
                {(topLeft - Vec2(0, size.y)) / kEm, (topLeft + Vec2(size.x, 0)) / kEm}};
    }

private:
    glm::ivec2 Reserve(glm::ivec2 size) {
        // A full row is followed by one below its tallest field: at x = 1000 a width of 24 still
        // fits, while 25 starts the next row. Only when that row does not fit in height is a new
        // page begun, and the old one is not returned to.
        if (_next.x + size.x > kPageSize) _next = {0, _rowBottom};
        if (_pages.empty() || _next.y + size.y > kPageSize) {
            _pages.push_back({kPageSize, kPageSize, 1, std::vector<uint8_t>(kPageSize * kPageSize)});
            _next = {0, 0};
            _rowBottom = 0;
        }
        const glm::ivec2 corner = _next;
        _next.x += size.x;
        _rowBottom = std::max(_rowBottom, corner.y + size.y);
        return corner;
    }

    // A deque, because glyph pictures point at their pages, and adding at its end leaves the
    // earlier ones where they are.
    std::deque<Texture> _pages;
    glm::ivec2 _next{0};
    int _rowBottom = 0;
};

// Follows an outline in straight strokes, in pixels from a top left corner.
struct Tracer {
    Vec2 topLeft;
    Vec2 pen{0};
    std::vector<Stroke> strokes;

    // FreeType counts in 64ths of a pixel with y up; strokes need pixels with y down. With a top
    // left of (4, 30), the point (640, 1280) becomes (6, 10).
    Vec2 Pixel(const FT_Vector* point) const {
        return {point->x / 64.0f - topLeft.x, topLeft.y - point->y / 64.0f};
    }

    void LineTo(Vec2 point) { strokes.push_back({std::exchange(pen, point), point}); }

    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = pen;
        // Longer curves get more strokes, but by the root of the distance between their ends: 8
        // pixels give 6 strokes, and a curve that ends where it began still gets 2.
        const int steps = 2 + static_cast<int>(std::sqrt(2 * glm::distance(a, d)));
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps, u = 1 - t;
            LineTo(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
    }

    // Starts a contour without a stroke. Like the other callbacks it returns 0, as anything else
    // would stop FreeType's walk.
    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.pen = self.Pixel(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.LineTo(self.Pixel(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        const Vec2 pull = self.Pixel(control), end = self.Pixel(to);
        // A curve with one control point is the same as a cubic whose two lie two thirds of the
        // way from each end to it.
        self.CurveTo(Lerp(self.pen, pull, 2 / 3.0f), Lerp(end, pull, 2 / 3.0f), end);
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.CurveTo(self.Pixel(first), self.Pixel(second), self.Pixel(to));
        return 0;
    }
};

// A glyph that cannot be loaded or has no strokes, such as a blank, gives an empty picture and
// takes no room in the atlas.
GlyphPicture Rasterise(GlyphId glyph) {
    constexpr int kMargin = kFieldReach * kPixelsPerEm;
    constexpr FT_Outline_Funcs kTrace{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic};
    const FT_Face face = FaceAt(glyph.face).outlines.get();
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    Tracer tracer{Vec2(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin)};
    // Traced before FT_Render_Glyph turns the slot into a bitmap. Strokes and coverage share the
    // top left corner, margin included, so they line up in the field.
    FT_Outline_Decompose(&slot->outline, &kTrace, &tracer);
    if (tracer.strokes.empty() || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& coverage = slot->bitmap;
    Texture field{static_cast<int>(coverage.width) + 2 * kMargin,
                  static_cast<int>(coverage.rows) + 2 * kMargin, 1};
    // The new pixels are 0, so the margin counts as outside the glyph.
    field.pixels.resize(field.width * field.height);
    for (unsigned y = 0; y < coverage.rows; ++y) {
        std::copy_n(coverage.buffer + y * coverage.pitch, coverage.width,
                    &field.pixels[(y + kMargin) * field.width + kMargin]);
    }
    MakeDistanceField(field, tracer.strokes, kMargin);
    static Atlas atlas;
    return atlas.Add(field, tracer.topLeft);
}

}  // namespace

std::vector<ShapedGlyph> Shape(std::u32string_view characters) {
    std::vector<ShapedGlyph> glyphs;
    // `end` starts at `begin`, whose own face always matches, so a run holds at least one
    // character and the loop moves on. When only a later face has the middle one of three letters,
    // there are three runs.
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const uint16_t face = FaceFor(characters[begin]);
        while (end < characters.size() && FaceFor(characters[end]) == face) ++end;
        ShapeRun(characters, begin, end, glyphs);
    }
    return glyphs;
}

const GlyphPicture& Picture(GlyphId glyph) {
    // References into this map survive its growth, so callers may keep what they get. Empty
    // pictures are stored too, and a glyph that failed is not tried again.
    static std::unordered_map<uint32_t, GlyphPicture> pictures;
    // The face takes the upper 16 bits: face 2 with glyph 5 gives 131077.
    const uint32_t key = glyph.face << 16 | glyph.index;
    const auto found = pictures.find(key);
    return found != pictures.end() ? found->second : pictures[key] = Rasterise(glyph);
}

}  // namespace Engine::Font
