/*
 * Draws a text on a canvas, doing the costly work late and in two cached steps. The paragraph
 * depends on the words and on whether tags are obeyed; the layout depends on the paragraph, the
 * format and the object's size. Setters drop only what they outdate, and Shaped and Arranged
 * rebuild it when next asked. Draw then turns the layout into quads, pictures apart from letters.
 */
#include "engine/text/text.h"

#include "engine/base/strings.h"
#include "engine/text/paragraph.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace Engine {
namespace {

constexpr float kPictureSize = 1.15f;  // In ems.

// From the bottom left, anticlockwise. The rectangle's y points up and the texture's points down,
// hence the crossed min and max.
std::array<DrawVertex, 4> Corners(const Painter& painter, const Rect& rect, const Rect& uv, Color color) {
    return {painter.Vertex(rect.min, {uv.min.x, uv.max.y}, color),
            painter.Vertex({rect.max.x, rect.min.y}, uv.max, color),
            painter.Vertex(rect.max, {uv.max.x, uv.min.y}, color),
            painter.Vertex({rect.min.x, rect.max.y}, uv.min, color)};
}

void DrawPicture(const Painter& painter, const Sprite& sprite, const PlacedGlyph& glyph, float alpha) {
    // The pen is on the baseline at the glyph's left, so the middle is half an advance along and
    // half a capital up.
    const Vec2 centre =
        painter.rect.Centre() + glyph.pen + Vec2(glyph.advance, Font::kCapHeight * glyph.size) / 2.0f;
    // The longer side becomes 1: a 200 by 100 sprite is 1 by 0.5, and at a glyph size of 40 it is
    // drawn 46 by 23.
    const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
    painter.list.AddQuad({.texture = sprite.Page(), .grey = painter.grey},
                         Corners(painter, Rect::Around(centre, shape * kPictureSize * glyph.size),
                                 sprite.Uv(), kWhite.WithAlpha(alpha)));
}

StyledText Parse(const std::string& text, bool literal) {
    return literal ? ParseLiteral(text) : ParseMarkup(text);
}

}  // namespace

Text::Text(std::string text, const TextStyle& style, const TextFormat& format)
    : _text(std::move(text)), _style(style), _format(format) {
    color = style.fill;
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _paragraph.reset();
    Changed();
}

TextStyle Text::GetStyle() const {
    return {color, _style.edge, _style.outline, _style.drop};
}

Text& Text::SetStyle(const TextStyle& style) {
    // No call to Changed: a style moves no glyph, so the layout still holds.
    _style = style;
    color = style.fill.WithAlpha(color.a);
    return *this;
}

Text& Text::SetFormat(const TextFormat& format) {
    // The exchange returns the old format, so setting an equal one keeps the layout.
    if (std::exchange(_format, format) != format) Changed();
    return *this;
}

Text& Text::SetFontSize(float size) {
    TextFormat format = _format;
    format.size = size;
    return SetFormat(format);
}

Text& Text::Align(TextAlign align, TextVerticalAlign verticalAlign) {
    TextFormat format = _format;
    format.align = align;
    format.verticalAlign = verticalAlign;
    return SetFormat(format);
}

Text& Text::SingleLine() {
    TextFormat format = _format;
    format.wrap = false;
    return SetFormat(format);
}

Text& Text::Literal() {
    _literal = true;
    _paragraph.reset();
    Changed();
    return *this;
}

// A ticking clock must not wake the layout groups unless one of them has asked for its size.
void Text::Changed() {
    _layout.reset();
    // Clearing the flag means that several changes in a row invalidate the layout once, until the
    // text is measured again.
    if (std::exchange(_wasMeasured, false)) InvalidateLayout(object);
}

const Paragraph& Text::Shaped() {
    // A paragraph is replaced, never altered, so copies of a text can share it.
    if (!_paragraph) _paragraph = std::make_shared<Paragraph>(Parse(_text, _literal));
    return *_paragraph;
}

const TextLayout& Text::Arranged() {
    // The size is compared at each call, so a resized object needs no call to Changed. The
    // reference returned holds only until the layout is next replaced.
    if (!_layout || _layoutBox != object.Size()) {
        _layoutBox = object.Size();
        _layout = std::make_shared<TextLayout>(Shaped().Arrange(_format, _layoutBox));
    }
    return *_layout;
}

float Text::PreferredWidth() {
    _wasMeasured = true;
    // Measured at the size asked for, before any shrinking, and broken only where the text itself
    // breaks.
    return Shaped().Measure(_format.size, INFINITY).x;
}

float Text::PreferredHeight(float width) {
    _wasMeasured = true;
    return Shaped().Measure(_format.size, _format.wrap ? width : INFINITY).y;
}

std::string Text::Caption() const {
    std::u32string shown;
    // Parsed afresh, since Shaped is not const. Pictures are left out and breaks become spaces:
    // "Coins<br>10" reads "Coins 10".
    for (const StyledCharacter& character : Parse(_text, _literal)) {
        if (!character.sprite) shown += character.code == U'\n' ? U' ' : character.code;
    }
    return std::string(Trim(EncodeUtf8(shown)));
}

void Text::Draw(const Painter& painter) {
    // The square root of the change in area: a canvas transform that doubles both sides has a
    // determinant of 4 and a scale of 2. A scale of 0 must return here, as it is divided by below.
    const float scale = std::sqrt(std::abs(glm::determinant(glm::mat2(painter.toCanvas))));
    if (_text.empty() || color.a <= 0 || scale <= 0) return;
    // Asked before Arranged, which may have to try many sizes.
    if (_format.autoSize && !painter.MayShow(_format.size)) return;

    const TextLayout& layout = Arranged();
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Pictures get past this: they were shaped as spaces, but their own code is not a blank.
        if (glyph.isBlank) continue;
        const StyledCharacter& character = Shaped().Characters()[glyph.character];
        if (character.sprite) {
            DrawPicture(painter, character.sprite, glyph, color.a);
        } else if (const Font::GlyphPicture& picture = Font::Picture(glyph.id); picture.page) {
            const Vec2 pen = painter.rect.Centre() + glyph.pen;
            const Rect rect{pen + picture.bounds.min * glyph.size, pen + picture.bounds.max * glyph.size};
            // A tag's colour replaces the text's, but the alpha is still the text's, so coloured
            // words fade with the rest.
            const Color face = character.color.value_or(color).WithAlpha(color.a);
            quads.push_back({picture.page, Corners(painter, rect, picture.uv, face),
                             0.5f / (Font::kFieldReach * glyph.size * scale)});
        }
    }
    // Outline and drop follow the size of the whole layout, so letters of different scales get the
    // same edge. The drop goes down the text's own y axis and turns with it.
    painter.list.AddGlyphs(quads,
                           {_style.outline > 0 ? _style.edge : kClear, _style.outline * layout.size * scale,
                            _style.drop > 0 ? _style.edge : kClear,
                            Vec2(painter.toCanvas[1]) * -_style.drop * layout.size, painter.grey});
}

}  // namespace Engine
