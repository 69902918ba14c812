/*
 * Places the members of rows, columns and grids and works out the size their object would need to
 * hold them. A line group measures its members into slots, shares out the spare length, then walks
 * the slots and puts each one down. A grid derives everything from the member count and the column
 * count. Both use Corner to turn a Gather value into a position, and sums include the padding only
 * where a content size is returned.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>

namespace Engine {
namespace {

Vec2 Total(const Insets& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

// The top left corner, with y down, of a block that gathers in a padded room.
Vec2 Corner(Vec2 block, Vec2 room, const Insets& padding, Gather gather) {
    // Relies on Gather listing three rows of three. Right is 5, so 5 % 3 = 2 and 5 / 3 = 1 give
    // the fraction (1, 0.5).
    const int index = static_cast<int>(gather);
    const Vec2 fraction = Vec2(index % 3, index / 3) / 2.0f;
    return Vec2(padding.left, padding.top) + (room - Total(padding) - block) * fraction;
}

}  // namespace

struct LineGroup::Slot {
    Object* member = nullptr;
    Vec2 size{0};
    float flexible = 0;
    float shortest = 0;
};

// Heights stay 0 here, since only widths are read. Flexible shares play no part in the wanted
// size.
float LineGroup::ContentWidth() const {
    std::vector<Slot> slots;
    for (Object* member : Members()) slots.push_back({member, {WantedWidth(*member), 0}});
    return Extent(slots, 0) + Total(_line.padding).x;
}

float LineGroup::ContentHeight(float width) const {
    return Extent(Measure(width - Total(_line.padding).x), 1) + Total(_line.padding).y;
}

void LineGroup::Arrange() {
    const Vec2 inner = object.Size() - Total(_line.padding);
    std::vector<Slot> slots = Measure(inner.x);
    // A row has already shared out its width in Measure. A column can do so only here, where the
    // real height is known.
    if (_axis == 1) ShareOut(slots, inner.y);
    if (_line.reverse) std::ranges::reverse(slots);

    // Only the component along the axis is used, so the extent fills both.
    float along = Corner(Vec2(Extent(slots, _axis)), object.Size(), _line.padding, _line.gather)[_axis];
    for (Slot& slot : slots) {
        if (_line.stretch) slot.size[1 - _axis] = inner[1 - _axis];
        Vec2 corner = Corner(slot.size, object.Size(), _line.padding, _line.gather);
        corner[_axis] = along;
        Put(*slot.member, corner, slot.size);
        along += slot.size[_axis] + _line.spacing;
    }
}

// Widths come first, because the height of wrapped text depends on them.
std::vector<LineGroup::Slot> LineGroup::Measure(float innerWidth) const {
    std::vector<Slot> slots;
    for (Object* member : Members()) {
        // A stretched column fixes the width up front, so that text is measured at the width it
        // will really get.
        Slot slot{member, {_axis == 1 && _line.stretch ? innerWidth : WantedWidth(*member), 0}};
        if (const auto* element = member->Get<LayoutElement>(); element && element->IsEnabled()) {
            slot.flexible = element->Get().flexible;
            // An unset minimum is -1 and counts as 0.
            slot.shortest = std::max(element->MinSize()[_axis], 0.0f);
        }
        slots.push_back(slot);
    }
    if (_axis == 0) ShareOut(slots, innerWidth);
    for (Slot& slot : slots) slot.size.y = WantedHeight(*slot.member, slot.size.x);
    return slots;
}

float LineGroup::Extent(const std::vector<Slot>& slots, int axis) const {
    if (slots.empty()) return 0;
    // Starting one gap short leaves n - 1 gaps: three members of 100 with spacing 24 give -24 +
    // 372 = 348.
    float sum = -_line.spacing;
    float largest = 0;
    for (const Slot& slot : slots) {
        sum += slot.size[axis] + _line.spacing;
        largest = std::max(largest, slot.size[axis]);
    }
    return axis == _axis ? sum : largest;
}

// Spare room may be negative, and then flexible members shrink, though not below their minimum.
// Members of 100 and 150 with spacing 10 in a length of 300 leave 40; shares of 1 and 3 make them
// 110 and 180.
void LineGroup::ShareOut(std::vector<Slot>& slots, float length) const {
    float shares = 0;
    for (const Slot& slot : slots) shares += slot.flexible;
    const float spare = length - Extent(slots, _axis);
    // Rounding alone must not resize anything, or the layout would never come to rest.
    if (shares <= 0 || std::abs(spare) < 0.01f) return;
    for (Slot& slot : slots) {
        slot.size[_axis] = std::max(slot.size[_axis] + spare * slot.flexible / shares, slot.shortest);
    }
}

float Grid::ContentWidth() const {
    const int count = Members().size();
    // Without a fixed column count the grid asks for room for all its cells in one row.
    return BlockSize(count, _cells.columns > 0 ? _cells.columns : count).x + Total(_cells.padding).x;
}

float Grid::ContentHeight(float width) const {
    return BlockSize(Members().size(), Columns(width)).y + Total(_cells.padding).y;
}

void Grid::Arrange() {
    const std::vector<Object*> members = Members();
    const int count = members.size();
    const int columns = Columns(object.Size().x);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        Vec2 block = BlockSize(count, columns);
        // Full rows are capped at the column count, so only a short last row changes: with 7 cells
        // in 3 columns, row 2 has 7 - 6 = 1. The height stays that of the whole block.
        if (_cells.gatherLastRow) block.x = BlockSize(count - row * columns, columns).x;
        const Vec2 corner = Corner(block, object.Size(), _cells.padding, _cells.gather);
        Put(*members[i], corner + Vec2(i % columns, row) * (_cells.size + _cells.spacing), _cells.size);
    }
}

int Grid::Columns(float width) const {
    if (_cells.columns > 0) return _cells.columns;
    // The last column needs no gap after it, so one is added to the room: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing a column
    // that fits exactly, and the minimum of 1 protects the divisions by the result.
    const float room = width - Total(_cells.padding).x + _cells.spacing.x;
    return std::max(1, static_cast<int>(room / (_cells.size.x + _cells.spacing.x) + 0.001f));
}

Vec2 Grid::BlockSize(int count, int columns) const {
    // Must come before the division, because ContentWidth passes 0 columns when there are no
    // members.
    if (count == 0) return Vec2(0);
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    return cells * (_cells.size + _cells.spacing) - _cells.spacing;
}

}  // namespace Engine
