/*
 * Builds sprite addresses from a frame and a palette name, and moves a whole tree of objects from
 * one palette to another by matching and rewriting those names.
 */
#include "kit/theme.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace Kit {

Sprite Skin(std::string_view frame, const Palette& palette) {
    return fmt::format("ui/{}_{}", frame, palette.name);
}

Sprite Glyph(std::string_view name) {
    return fmt::format("ui/glyphs/{}", name);
}

void Repaint(Object& object, const Palette& from, const Palette& to) {
    const std::string ending = fmt::format("_{}", from.name);
    for (Image* image : object.GetAllInChildren<Image>(Hidden::Include)) {
        std::string_view address = image->sprite ? image->sprite.Address() : "";
        if (!address.starts_with("ui/") || !address.ends_with(ending)) continue;
        // Takes off the name but leaves the underscore: "ui/button_green" becomes "ui/button_",
        // then "ui/button_gold".
        address.remove_suffix(from.name.size());
        image->sprite = fmt::format("{}{}", address, to.name);
    }
    for (Text* text : object.GetAllInChildren<Text>(Hidden::Include)) {
        TextStyle style = text->GetStyle();
        // Opacity is left out of the comparison, so faded text is recognised too.
        style.fill.a = 1;
        if (style == StyleOn(from)) text->SetStyle(StyleOn(to));
    }
}

}  // namespace Kit
