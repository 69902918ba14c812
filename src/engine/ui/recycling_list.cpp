#include "engine/ui/recycling_list.h"

#include "engine/object/clone.h"

namespace Engine {
namespace {

// Cells overhang their rectangles with badges and shadows.
constexpr float kSightMargin = 60;

}  // namespace

void RecyclingList::Restart() {
    Recount();
    JumpTo(0);
}

void RecyclingList::Reload() {
    Recount();
    ShowCellsInSight();
}

Object* RecyclingList::CellAt(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second.Get();
}

void RecyclingList::JumpToCell(int index) {
    UpdateLayouts();
    JumpTo(-PlaceOf(index).offset.y - _motion.viewSize / 2);
}

void RecyclingList::LateUpdate() {
    ScrollView::LateUpdate();
    // The data may have shrunk under a list that is still moving.
    if (Source() && Source()->GetCellCount() != _count) Recount();
    ShowCellsInSight();
}

void RecyclingList::Relink(const CloneMap& map) {
    ScrollView::Relink(map);
    map.Relink(_source, _spare);
    for (auto& [index, cell] : _shown) map.Relink(cell);
}

void RecyclingList::Recount() {
    for (const auto& [index, cell] : std::exchange(_shown, {})) _spare.push_back(cell);
    _count = Source() ? Source()->GetCellCount() : 0;
    const int rows = (_count + _rows.columns - 1) / _rows.columns;
    content->SetSizeDelta({0, _rows.padding.top + rows * RowStep() - _rows.spacing + _rows.padding.bottom});
    Measure();
}

// A hidden list binds nothing, because its new cells would not have woken.
void RecyclingList::ShowCellsInSight() {
    if (!object.IsActive() || !Source()) return;
    const float top = _motion.offset - _rows.padding.top;
    const int firstRow = std::floor((top - kSightMargin) / RowStep());
    const int endRow = std::ceil((top + _motion.viewSize + kSightMargin) / RowStep());
    const int first = std::max(firstRow * _rows.columns, 0);
    const int end = std::min({endRow * _rows.columns, _count, Source()->GetCellCount()});

    std::erase_if(_shown, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) _spare.push_back(entry.second);
        return gone;
    });
    std::erase_if(_spare, [](Object* cell) { return !cell; });
    for (int index = first; index < end; ++index) {
        if (!_shown.contains(index)) ShowCell(index);
    }
    for (Object* cell : _spare) {
        // A source may name cells after their index to find them again; a spare one must not answer.
        if (cell->IsActiveSelf()) cell->name = _cell.name;
        cell->SetActive(false);
    }
}

void RecyclingList::ShowCell(int index) {
    if (_spare.empty()) _spare.push_back(Instantiate(_cell, *content));
    Object& cell = *_spare.back();
    _spare.pop_back();
    _shown[index] = cell;
    cell.SetPlace(PlaceOf(index));
    cell.SetActive(true);
    Source()->SetCell(cell, index);
}

Place RecyclingList::PlaceOf(int index) const {
    const float columns = _rows.columns;
    const float from = index % _rows.columns / columns;
    const float to = from + 1 / columns;
    const float top = _rows.padding.top + index / _rows.columns * RowStep();
    // Each cell gives up an equal part of the side padding and the gaps.
    const float taken = _rows.padding.left + _rows.padding.right - _rows.spacing;
    const float left = _rows.padding.left - taken * from;
    const float right = taken * to + _rows.spacing - _rows.padding.left;
    return Place::Between({from, 1}, {to, 1}, {left, top, right, -top - _rows.height});
}

}  // namespace Engine
