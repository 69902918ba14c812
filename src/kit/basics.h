// Words, pictures and surfaces. Like every piece of the kit, each adds one child to its parent, at a place.
#pragma once

#include <string>

#include "engine/object/place.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "kit/theme.h"

namespace Kit {

// What a piece is added to: an object, or any component of it, such as the card that was just made.
struct Parent {
    Parent(Object& parent) : object(parent) {}
    Parent(Component& component) : object(component.object) {}

    Object& object;
};

// The height that a piece takes its proportions from: its own, or its usual one if it has none yet.
float HeightOf(const Object& piece, float usual);

// An empty object: something to show, hide, move or fill as one.
Object& Group(Parent parent, Place place, std::string name = "Group");

Text& Label(Parent parent, Place place, std::string text, float size = kBodySize,
            const TextStyle& style = kOutlined);
// Brown words for paper and cards.
Text& Body(Parent parent, Place place, std::string text, float size = kBodySize);

// A picture that keeps its shape. It may be left empty and given its sprite later.
Image& Icon(Parent parent, Place place, Sprite sprite = {});
// A sprite stretched, or sliced if it has a border, and tinted.
Image& Shape(Parent parent, Place place, Sprite sprite, Color tint = kWhite);

// Raised: a tile, a row of a list, an offer.
Image& Card(Parent parent, Place place, const Palette& palette = kPaper);
// Flat and rounded, to gather things on a surface: kSand on paper, kShade on colour.
Image& Well(Parent parent, Place place, Color color = kSand);
// Flat with round ends.
Image& Pill(Parent parent, Place place, Color color = kShade);
// The thick frame of a popup, and the paper that is sunk into a frame of that palette.
Image& Panel(Parent parent, Place place, const Palette& palette = kBlue);
Image& Paper(Parent parent, Place place, const Palette& palette = kBlue);

// Headings. The text's object is a child of the plate or ribbon.
Text& TitlePlate(Parent parent, Place place, std::string title, const Palette& palette = kGold);
Text& Ribbon(Parent parent, Place place, std::string title, const Palette& palette = kRed);

enum class Side { Left, Right, Top, Bottom };

struct BubbleParts {
    Object& object;
    Object& tail;
    Text& label;
};

// A speech bubble or tooltip. The tail sticks out of that side, a share of the way along it.
BubbleParts Bubble(Parent parent, Place place, std::string text, Side tailSide = Side::Bottom,
                   float tailAt = 0.5f);

}  // namespace Kit
