// Words on a canvas. Setting them costs next to nothing: they are shaped when first measured or drawn, and
// set again only when the words, the format or the rectangle change. markup.h lists the tags.
#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Paragraph;
struct TextLayout;

class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}, const TextFormat& format = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }
    // label->SetText("{0}/{1}", done, goal);
    template <class First, class... Rest>
    void SetText(fmt::format_string<const First&, const Rest&...> format, const First& first,
                 const Rest&... rest) {
        SetText(fmt::format(format, first, rest...));
    }

    // The style's fill is the graphic's colour; setting a style leaves the alpha as it is.
    TextStyle GetStyle() const;
    Text& SetStyle(const TextStyle& style);

    const TextFormat& GetFormat() const { return _format; }
    Text& SetFormat(const TextFormat& format);
    Text& SetFontSize(float size);
    Text& Align(TextAlign align, TextVerticalAlign verticalAlign = TextVerticalAlign::Middle);
    Text& SingleLine();  // Shrinks instead of wrapping; <br> still breaks.
    Text& Literal();     // For what players have typed: tags are shown, not obeyed.

    // Where each glyph stands, from the centre of the object's rectangle.
    const TextLayout& Arranged();

    void Draw(const Painter& painter) override;
    std::string Caption() const override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Text>(*this); }

private:
    const Paragraph& Shaped();
    void Changed();

    std::string _text;
    TextStyle _style;
    TextFormat _format;
    bool _literal = false;

    std::shared_ptr<const Paragraph> _paragraph;
    std::shared_ptr<const TextLayout> _layout;
    Vec2 _layoutBox{0};
    bool _wasMeasured = false;
};

}  // namespace Engine
