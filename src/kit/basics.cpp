/*
 * Makes the simplest pieces of the kit, from which the larger ones are put together. Every piece
 * starts as a child object from Group, to which a text or image is added, and the tinted or
 * skinned surfaces share one helper. The functions return the new component, so a caller can go on
 * adding pieces to it or change it.
 */
#include "kit/basics.h"

namespace Kit {
namespace {

Image& Surface(Parent parent, Place place, std::string name, Sprite sprite, Color tint = kWhite) {
    Image& image = Group(parent, place, std::move(name)).Add<Image>(sprite);
    image.color = tint;
    return image;
}

Text& Heading(Image& plate, Place place, std::string title, const Palette& palette) {
    // A heading stays on one line, and its object is renamed from the usual "Label" so that it can
    // be told apart.
    Text& text = Label(plate, place, std::move(title), kTitleSize, StyleOn(palette)).SingleLine();
    text.object.name = "Title";
    return text;
}

Object& AddTail(Image& bubble, Side side, float along) {
    struct Joint {
        Vec2 anchor;
        Vec2 offset;  // Just far enough in to hide the bubble's outline.
        float angle;
    };
    // The rows must stay in the order of Side, whose value is used as the index. The art points
    // down, so Bottom needs no turn. Each offset leaves part of the tail inside the bubble: at the
    // left, the turned tail reaches 28 from its middle, which lies 14 outside, so 14 overlap.
    const Joint joints[] = {{{0, along}, {-14, 0}, -90},
                            {{1, along}, {14, 0}, 90},
                            {{along, 1}, {0, 15}, 180},
                            {{along, 0}, {0, -6}, 0}};
    const Joint& joint = joints[static_cast<int>(side)];
    Object& tail =
        Surface(bubble, Place::At(joint.anchor, joint.offset, {80, 56}), "Tail", "ui/bubble_tail").object;
    tail.SetAngle(joint.angle);
    return tail;
}

}  // namespace

float HeightOf(const Object& piece, float usual) {
    // A piece whose size is still to be set by a layout has height 0, and proportions taken from
    // that would collapse.
    return piece.Size().y > 0 ? piece.Size().y : usual;
}

Object& Group(Parent parent, Place place, std::string name) {
    return parent.object.AddChild(std::move(name), place);
}

Text& Label(Parent parent, Place place, std::string text, float size, const TextStyle& style) {
    return Group(parent, place, "Label").Add<Text>(std::move(text), style, TextFormat{.size = size});
}

Text& Body(Parent parent, Place place, std::string text, float size) {
    return Label(parent, place, std::move(text), size, kOnPaper);
}

Image& Icon(Parent parent, Place place, Sprite sprite) {
    // Contain keeps the sprite's proportions within the place, unlike the surfaces, which stretch
    // to fill theirs.
    return Group(parent, place, "Icon").Add<Image>(sprite, Image::Fit::Contain);
}

Image& Shape(Parent parent, Place place, Sprite sprite, Color tint) {
    return Surface(parent, place, "Shape", sprite, tint);
}

Image& Card(Parent parent, Place place, const Palette& palette) {
    return Surface(parent, place, "Card", Skin("card", palette));
}

Image& Well(Parent parent, Place place, Color color) {
    return Surface(parent, place, "Well", "ui/rounded", color);
}

Image& Pill(Parent parent, Place place, Color color) {
    return Surface(parent, place, "Pill", "ui/pill", color);
}

Image& Panel(Parent parent, Place place, const Palette& palette) {
    return Surface(parent, place, "Panel", Skin("frame", palette));
}

Image& Paper(Parent parent, Place place, const Palette& palette) {
    return Surface(parent, place, "Paper", Skin("inset", palette));
}

Text& TitlePlate(Parent parent, Place place, std::string title, const Palette& palette) {
    Image& plate = Surface(parent, place, "TitlePlate", Skin("plate", palette));
    // The words are kept between 32% and 84% of the plate's height, and 66 in from both ends.
    return Heading(plate, Place::Between({0, 0.32f}, {1, 0.84f}, {66, 0, 66, 0}), std::move(title), palette);
}

Text& Ribbon(Parent parent, Place place, std::string title, const Palette& palette) {
    Image& ribbon = Surface(parent, place, "Ribbon", Skin("ribbon", palette));
    // The tails shrink with a ribbon lower than its sprite, but never grow: at half the sprite's
    // height they take 50 at each end, at twice its height still 100.
    const float tails = 100 * std::min(1.0f, HeightOf(ribbon.object, 190) / ribbon.sprite.Size().y);
    return Heading(ribbon, Place::Between({0, 0.38f}, {1, 0.84f}, {tails, 0, tails, 0}), std::move(title),
                   palette);
}

BubbleParts Bubble(Parent parent, Place place, std::string text, Side tailSide, float tailAt) {
    Image& bubble = Surface(parent, place, "Bubble", "ui/bubble");
    // The members of a braced list are made from left to right, so the tail is added before the
    // words and lies beneath them.
    return {bubble.object, AddTail(bubble, tailSide, tailAt),
            Body(bubble, Place::Fill({36, 24, 36, 36}), std::move(text))};
}

}  // namespace Kit
