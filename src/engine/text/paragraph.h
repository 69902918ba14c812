// A text that has been shaped once and can then be measured, and set in a box of any size, cheaply.
#pragma once

#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace Engine {

struct PlacedGlyph {
    Font::GlyphId id;
    size_t character = 0;
    Vec2 pen{0};  // On the baseline, from the centre of the box.
    float size = 0;
    float advance = 0;
    bool isBlank = false;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Vec2> carets;  // Half way up the line before each character, and after the last.
    Rect bounds;
    float size = 0;  // After shrinking.
    int lineCount = 0;
};

class Paragraph {
public:
    explicit Paragraph(StyledText text = {});

    const StyledText& Characters() const { return _text; }

    // The room it takes at a font size when its lines wrap at the width.
    Vec2 Measure(float size, float width) const;

    TextLayout Arrange(const TextFormat& format, Vec2 box) const;

private:
    // Lengths here are in ems.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;  // Without the blanks at its end.
        float scale = 1;  // Of its largest character.
        bool splitsWord = false;
    };

    char32_t CodeOf(size_t glyph) const { return _text[_glyphs[glyph].character].code; }
    Line LineFrom(size_t begin, float width) const;
    std::vector<Line> BreakLines(float width) const;
    std::vector<Line> Balanced(std::vector<Line> lines) const;
    static Vec2 Extent(const std::vector<Line>& lines);
    float FittingSize(const TextFormat& format, Vec2 box) const;
    void Place(const Line& line, Vec2 start, TextLayout& layout) const;

    StyledText _text;
    std::vector<Font::ShapedGlyph> _glyphs;
};

}  // namespace Engine
