/*
 * Wraps the engine's layout components in named groups and builds the standard list row. The row,
 * column and grid functions return the object that carries the layout, so children added to it are
 * arranged. For a scrolling column, members go into the returned content and not into the view.
 */
#include "kit/lists.h"

namespace Kit {

Object& RowOf(Parent parent, Place place, float spacing) {
    return Group(parent, place, "Row").Add<Row>(Line{.spacing = spacing}).object;
}

Object& ColumnOf(Parent parent, Place place, float spacing) {
    return Group(parent, place, "Column").Add<Column>(Line{.spacing = spacing}).object;
}

Object& GridOf(Parent parent, Place place, Vec2 cell, float spacing) {
    const Cells cells{
        .size = cell, .spacing = Vec2(spacing), .gather = Gather::Centre, .gatherLastRow = true};
    return Group(parent, place, "Grid").Add<Grid>(cells).object;
}

ScrollParts ScrollColumn(Parent parent, Place place, float spacing, Insets padding) {
    ScrollView& view = Group(parent, place, "Scroll").Add<ScrollView>();
    return {view,
            view.LineUp({.spacing = spacing, .padding = padding, .gather = Gather::Top, .stretch = true})};
}

RowParts ListRow(Parent parent, Place place, const RowLook& look) {
    Image& card = Card(parent, place, look.palette);
    // The insets leave out the card's edges: a card 170 high gives 126 of usable height, which
    // becomes the side of the square icon.
    Object& flat = Group(card, Place::Fill({22, 14, 20, 30}), "Flat");
    const float height = HeightOf(flat, 126);
    Object& words = Group(flat, Place::Fill({height + 22, 0, look.endWidth + 12, 0}), "Words");
    // With a detail line the title keeps the part above 0.44; without one it starts at 0 and is
    // centred on the whole row.
    const float split = look.detail ? 0.44f : 0;
    const TextStyle faint = look.palette.name == kPaper.name ? kFaintOnPaper : StyleOn(look.palette);
    // The detail label exists even when there is no detail, with empty text, so its reference can
    // be filled in later.
    return {card, Icon(flat, Place::Left({height / 2, 0}, Vec2(height)), look.icon),
            Label(words, Place::Between({0, split}, {1, 1}), look.title, 50, StyleOn(look.palette))
                .Align(TextAlign::Left),
            Label(words, Place::Between({0, 0.06f}, {1, 0.48f}), look.detail.value_or(""), kSmallSize, faint)
                .Align(TextAlign::Left),
            Group(flat, Place::Between({1, 0}, {1, 1}, {-look.endWidth, 0, 0, 0}), "End")};
}

}  // namespace Kit
