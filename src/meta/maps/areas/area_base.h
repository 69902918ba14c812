// The areas page: a column of all maps, climbing from the first to the last.
#pragma once

#include "engine/object/template.h"
#include "engine/ui/scroll_view.h"
#include "meta/maps/areas/area_cell.h"

namespace Systems {

class AreaBase : public Component {
public:
    Template areaCell;
    Ref<Object> areaPageContent;
    Ref<ScrollView> scrollRect;
    Ref<Button> topButton;
    Ref<Button> bottomButton;
    Ref<Object> loadingIndicator;  // Until the pictures are there.

    void ScrollToCell(int index);
    void EnterCurrentArea();
    void CompleteCurrentArea();

    void Awake() override;
    void Start() override { LoadAreaPage(); }

private:
    Routine LoadAreaPage();
    Task<> MakeAreaPage();
    AreaCell& SpawnAreaCell() { return Instantiate<AreaCell>(areaCell, *areaPageContent); }
    void OnAreaSpriteLoaded(const std::string& key);
    void SetState(int index, AreaState state);

    std::vector<Ref<AreaCell>> _areaCells;  // In the order of play.
    bool _isAreaAssetsLoaded = false;
};

}  // namespace Systems
