// Rows, columns and grids:
//
//     Object& rewards = paper.AddChild("Rewards", Place::BottomBand(200));
//     rewards.Add<Row>(Line{.spacing = 24});
#pragma once

#include "engine/ui/layout.h"

namespace Engine {

// Where the members gather when there is room to spare.
enum class Gather { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct Line {
    float spacing = 0;
    Insets padding{};
    Gather gather = Gather::Centre;
    bool stretch = false;  // Members are as tall as the row, or as wide as the column.
    bool reverse = false;  // The first child comes last.
};

class LineGroup : public LayoutGroup {
public:
    const Line& GetLine() const { return _line; }

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;

protected:
    LineGroup(int axis, const Line& line) : _axis(axis), _line(line) {}

private:
    struct Slot;

    std::vector<Slot> Measure(float innerWidth) const;
    float Extent(const std::vector<Slot>& slots, int axis) const;
    void ShareOut(std::vector<Slot>& slots, float length) const;

    int _axis;
    Line _line;
};

class Row final : public LineGroup {
public:
    explicit Row(const Line& line = {}) : LineGroup(0, line) {}
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Row>(*this); }
};

class Column final : public LineGroup {
public:
    explicit Column(const Line& line = {}) : LineGroup(1, line) {}
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Column>(*this); }
};

struct Cells {
    Vec2 size{100};
    Vec2 spacing{0};
    int columns = 0;  // 0 for as many as fit.
    Insets padding{};
    Gather gather = Gather::Top;
    bool gatherLastRow = false;  // A short last row gathers by itself instead of keeping to the columns.
};

// Equal cells, filled row by row from the top left.
class Grid final : public LayoutGroup {
public:
    explicit Grid(const Cells& cells) : _cells(cells) {}

    const Cells& GetCells() const { return _cells; }

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Grid>(*this); }

private:
    int Columns(float width) const;
    Vec2 BlockSize(int count, int columns) const;

    Cells _cells;
};

}  // namespace Engine
