/*
 * Shapes a text once, then breaks it into lines and places its glyphs for a given box. Advances
 * and line widths are kept in ems, so trying another font size only means dividing the box by it
 * and breaking the lines again. Arrange picks the size, breaks the lines, evens them out if they
 * are centred, and then has Place set them from the top down.
 */
#include "engine/text/paragraph.h"

namespace Engine {
namespace {

constexpr float kLineGap = 0.2f;
constexpr float kPictureAdvance = 1.2f;
constexpr float kTolerance = 0.001f;  // A box made to the measured size must still hold the text.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 1;
constexpr float kSplitWordsBelow = 0.5f;  // Of the size asked for. Above it, a long word shrinks the text.

bool IsBlank(char32_t code) {
    // The first test takes in tabs, line breaks and other control characters too; U+3000 is the
    // wide space of Chinese and Japanese.
    return code <= U' ' || code == U'\u3000';
}

// Chinese and Japanese, written without spaces, may break after any character.
bool MayBreakAfter(char32_t code) {
    return IsBlank(code) || (code >= U'\u2E80' && code <= U'\u9FFF');
}

float WrapWidth(const TextFormat& format, Vec2 box, float size) {
    return format.wrap ? box.x / size : INFINITY;
}

}  // namespace

Paragraph::Paragraph(StyledText text) : _text(std::move(text)) {
    std::u32string codes;
    // Blanks and pictures are shaped as spaces, one code for each character, so that a glyph's
    // character is an index into _text.
    for (const StyledCharacter& c : _text) codes += c.sprite || IsBlank(c.code) ? U' ' : c.code;
    _glyphs = Font::Shape(codes);
    for (Font::ShapedGlyph& glyph : _glyphs) {
        const StyledCharacter& character = _text[glyph.character];
        if (character.sprite) glyph.advance = kPictureAdvance;
        // The advance carries the character's scale from here on, but the offset does not; Place
        // relies on both.
        glyph.advance *= character.scale;
    }
}

// Takes glyphs until one passes the width, then goes back to the last break. With a width of 5 and
// letters 1 wide, "ab cdef" overflows at e and yields "ab " with a width of 2; the next line
// starts at c.
Paragraph::Line Paragraph::LineFrom(size_t begin, float width) const {
    // A line without glyphs, as in an empty text, still gets the height of one character.
    Line line{begin, begin, 0, begin < _glyphs.size() ? 0.0f : 1.0f};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < _glyphs.size();) {
        const Font::ShapedGlyph& glyph = _glyphs[line.end];
        const char32_t code = CodeOf(line.end);
        pen += glyph.advance;
        if (!IsBlank(code)) {
            // Blanks never overflow; they hang past the edge. The first glyph is taken however
            // wide it is, or BreakLines would never advance.
            if (pen > width + kTolerance && line.end > begin) {
                line.splitsWord = true;
                // The saved break was copied before splitsWord was set, so only a line with
                // nowhere to break reports a split.
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        line.scale = std::max(line.scale, _text[glyph.character].scale);
        ++line.end;
        if (code == U'\n') break;
        if (MayBreakAfter(code)) atLastBreak = line;
    }
    return line;
}

std::vector<Paragraph::Line> Paragraph::BreakLines(float width) const {
    std::vector<Line> lines{LineFrom(0, width)};
    while (lines.back().end < _glyphs.size()) lines.push_back(LineFrom(lines.back().end, width));
    return lines;
}

// Narrows the block for as long as that adds no line, so that no word is left alone on the last.
std::vector<Paragraph::Line> Paragraph::Balanced(std::vector<Line> lines) const {
    while (lines.size() > 1) {
        std::vector<Line> narrower = BreakLines(Extent(lines).x * kShrinkStep);
        // The width must really shrink at each pass, which is what ends the loop.
        if (narrower.size() > lines.size() || Extent(narrower).x >= Extent(lines).x ||
            std::ranges::any_of(narrower, &Line::splitsWord)) {
            break;
        }
        lines = std::move(narrower);
    }
    return lines;
}

Vec2 Paragraph::Extent(const std::vector<Line>& lines) {
    // Needs at least one line, as the count is unsigned. Two lines of scale 1 are 2.2 high.
    Vec2 extent{0, kLineGap * (lines.size() - 1)};
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.scale};
    return extent;
}

Vec2 Paragraph::Measure(float size, float width) const {
    return Extent(BreakLines(width / size)) * size;
}

// Tries 48, 46.08, 44.24 and so on, and takes the first size that fits. For 48, a split word is
// accepted only from 24 down. If nothing fits, the text gets the smallest size and may overflow.
float Paragraph::FittingSize(const TextFormat& format, Vec2 box) const {
    for (float size = format.size; size > kSmallestSize; size *= kShrinkStep) {
        const std::vector<Line> lines = BreakLines(WrapWidth(format, box, size));
        const Vec2 excess = Extent(lines) - box / size;
        const bool splitsEarly =
            size > format.size * kSplitWordsBelow && std::ranges::any_of(lines, &Line::splitsWord);
        if (excess.x <= kTolerance && excess.y <= kTolerance && !splitsEarly) return size;
    }
    return kSmallestSize;
}

void Paragraph::Place(const Line& line, Vec2 start, TextLayout& layout) const {
    // Capitals are centred on the line: that is what looks level on a button.
    const Vec2 toBaseline{0, -Font::kCapHeight / 2 * line.scale * layout.size};
    Vec2 pen = start;
    for (size_t i = line.begin; i < line.end; ++i) {
        const Font::ShapedGlyph& glyph = _glyphs[i];
        const float size = layout.size * _text[glyph.character].scale;
        const float advance = glyph.advance * layout.size;
        layout.glyphs.push_back({glyph.id, glyph.character, pen + toBaseline + glyph.offset * size, size,
                                 advance, IsBlank(CodeOf(i))});
        // A glyph may show several characters: those after its first get the caret of the next
        // glyph. If several glyphs show one character, the first sets its caret.
        if (layout.carets.size() <= glyph.character) layout.carets.resize(glyph.character + 1, pen);
        pen.x += advance;
    }
    // Adds the caret after the last character, and the only one of an empty text.
    if (line.end == _glyphs.size()) layout.carets.resize(_text.size() + 1, pen);
}

TextLayout Paragraph::Arrange(const TextFormat& format, Vec2 box) const {
    TextLayout layout{.size = format.autoSize ? FittingSize(format, box) : format.size};
    std::vector<Line> lines = BreakLines(WrapWidth(format, box, layout.size));
    if (format.align == TextAlign::Centre) lines = Balanced(std::move(lines));
    const Vec2 extent = Extent(lines) * layout.size;
    // Relies on the order of the enumerations: Left, Centre, Right give -1, 0, 1 and Top, Middle,
    // Bottom give 1, 0, -1, with y pointing up.
    const Vec2 side{static_cast<int>(format.align) - 1, 1 - static_cast<int>(format.verticalAlign)};
    layout.bounds = Rect::Around(side * (box - extent) / 2.0f, extent);
    layout.lineCount = lines.size();

    float top = layout.bounds.max.y;
    for (const Line& line : lines) {
        const float width = line.width * layout.size;
        // In a box 200 wide, a line of 60 starts at -100, -30 or 40 for left, centre and right.
        Place(line, {side.x * (box.x - width) / 2 - width / 2, top - line.scale * layout.size / 2}, layout);
        top -= (line.scale + kLineGap) * layout.size;
    }
    return layout;
}

}  // namespace Engine
