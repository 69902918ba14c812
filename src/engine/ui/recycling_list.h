// A vertical list of equal cells, however many, that keeps only those in sight and binds them anew as they
// scroll in.
#pragma once

#include <map>

#include "engine/object/template.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

class ListSource {
public:
    virtual int GetCellCount() const = 0;
    // The cell may have shown another index before.
    virtual void SetCell(Object& cell, int index) = 0;

protected:
    ~ListSource() = default;
};

// The cells of a row share the list's width.
struct ListRows {
    float height = 100;
    float spacing = 0;
    Insets padding{};
    int columns = 1;
};

class RecyclingList final : public ScrollView {
public:
    RecyclingList(Template cell, const ListRows& rows) : _cell(std::move(cell)), _rows(rows) {}

    // Shows the source's cells from the top. The source is a component that is also a ListSource.
    template <std::derived_from<ListSource> Source>
    void Initialize(Source& source) {
        _source = source;
        Restart();
    }
    // Counts and binds the cells again where the list stands.
    void Reload();

    int CellCount() const { return _count; }
    Object* CellAt(int index) const;  // Null while that cell is out of sight.
    void JumpToCell(int index);       // As near to the middle as it can come.

    void LateUpdate() override;

    Component* CloneOnto(Object& copy) const override { return &copy.Add<RecyclingList>(*this); }
    void Relink(const CloneMap& map) override;

private:
    ListSource* Source() const { return dynamic_cast<ListSource*>(_source.Get()); }
    float RowStep() const { return _rows.height + _rows.spacing; }
    void OnJumped() override { ShowCellsInSight(); }
    void Restart();
    void Recount();
    void ShowCellsInSight();
    void ShowCell(int index);
    Place PlaceOf(int index) const;

    Template _cell;
    ListRows _rows;
    Ref<Owner> _source;
    int _count = 0;
    std::map<int, Ref<Object>> _shown;
    std::vector<Ref<Object>> _spare;
};

}  // namespace Engine
