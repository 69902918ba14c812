// Things side by side, and lists of them. Give the members Place::Sized; a scrolling column stretches them.
#pragma once

#include "engine/ui/scroll_view.h"
#include "kit/basics.h"

namespace Kit {

// Each gathers its children in its middle.
Object& RowOf(Parent parent, Place place, float spacing = 20);
Object& ColumnOf(Parent parent, Place place, float spacing = 20);
Object& GridOf(Parent parent, Place place, Vec2 cell, float spacing = 20);

struct ScrollParts {
    ScrollView& view;
    Object& content;
};

ScrollParts ScrollColumn(Parent parent, Place place, float spacing = 14, Insets padding = Insets::All(24));

struct RowParts {
    Image& card;
    Image& icon;
    Text& title;
    Text& detail;
    Object& end;  // The room on the right, for a button, a switch or a score.
};

struct RowLook {
    Sprite icon;
    std::string title;
    std::optional<std::string> detail;  // Without one, the title has the whole height.
    float endWidth = 280;
    Palette palette = kPaper;
};

// An icon, one or two lines and room at the end, on a card about 170 high.
RowParts ListRow(Parent parent, Place place, const RowLook& look);

}  // namespace Kit
