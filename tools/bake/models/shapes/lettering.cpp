/*
 * Builds a line of text as one outline. Lettering loads the glyphs in turn, and FreeType walks
 * each glyph's outline through kPenStrokes, whose callbacks make Pen collect flattened contours.
 * The contours of a glyph become one tabulated polygon, the pen moves on by the advance, and the
 * union of the letters is centred at the end.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "bake/files/files.h"
#include "bake/models/shapes/outlines.h"
#include "engine/base/strings.h"

namespace Bake {
namespace {

constexpr float kCapitalHeight = 0.73f;  // Of the em.
constexpr int kStepsPerCurve = 12;

// Follows FreeType around a glyph.
struct Pen {
    std::vector<Contour> contours;
    Vec2 origin{0};
    float scale = 1;

    // Font units become the model's, shifted to where the current glyph begins.
    Vec2 Place(const FT_Vector* point) const { return origin + Vec2(point->x, point->y) * scale; }

    // Flattens a line or curve that starts at the contour's last point, so a move must have opened
    // a contour before. Returning 0 tells FreeType to carry on.
    int Bezier(std::initializer_list<const FT_Vector*> controls) {
        const Vec2 start = contours.back().back();
        const int steps = controls.size() == 1 ? 1 : kStepsPerCurve;
        for (int step = 1; step <= steps; step++) {
            Contour points{start};
            for (const FT_Vector* control : controls) points.push_back(Place(control));
            // Blends neighbouring points until one is left, which is the point on the curve at
            // this step. The same loop serves lines, conics and cubics.
            for (size_t left = points.size() - 1; left > 0; left--) {
                for (size_t i = 0; i < left; i++)
                    points[i] = Lerp(points[i], points[i + 1], float(step) / steps);
            }
            contours.back().push_back(points[0]);
        }
        return 0;
    }
};

using Point = const FT_Vector*;
constexpr FT_Outline_Funcs kPenStrokes{
    .move_to =
        [](Point to, void* user) {
            auto* pen = static_cast<Pen*>(user);
            pen->contours.push_back({pen->Place(to)});
            return 0;
        },
    .line_to = [](Point to, void* pen) { return static_cast<Pen*>(pen)->Bezier({to}); },
    .conic_to =
        [](Point a, Point to, void* pen) {
            return static_cast<Pen*>(pen)->Bezier({a, to});
        },
    .cubic_to =
        [](Point a, Point b, Point to, void* pen) {
            return static_cast<Pen*>(pen)->Bezier({a, b, to});
        }};

}  // namespace

Shape Lettering(std::string_view text, float height) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees the face, even when something below throws.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    if (FT_New_Face(library, kMainFont, 0, &face) != 0)
        throw std::invalid_argument("the font is not installed");

    // With 1000 units to the em, a height of 73 gives 73 / 730 = 0.1.
    Pen pen{.scale = height / (kCapitalHeight * face->units_per_EM)};
    std::vector<Shape> letters;
    for (const char32_t character : DecodeUtf8(text)) {
        // Index 0 stands for a missing glyph. Without scaling, outlines and advances stay in font
        // units, which Pen's scale expects.
        if (FT_Get_Char_Index(face, character) == 0 || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) {
            throw std::invalid_argument("the font lacks one of the characters");
        }
        FT_Outline_Decompose(&face->glyph->outline, &kPenStrokes, &pen);
        // A space has no contours and adds no letter, but still moves the pen. The exchange leaves
        // the pen empty for the next glyph.
        if (!pen.contours.empty()) letters.push_back(Tabulated(Polygon(std::exchange(pen.contours, {})), 0));
        pen.origin.x += face->glyph->advance.x * pen.scale;
    }
    if (letters.empty()) throw std::invalid_argument("the text is blank");
    const Shape line = Union(letters);
    // The baseline is at 0, so half the height down puts the capitals' middle there.
    return Transformed(line, glm::translate(Mat4(1), {-line->bounds.Centre().x, -height / 2, 0}));
}

}  // namespace Bake
