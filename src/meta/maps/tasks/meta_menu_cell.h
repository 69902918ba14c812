// One task in the task menu: a building and its price.
#pragma once

#include "engine/object/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "meta/maps/meta_map.h"

namespace Systems {

struct MetaMenuCellData {
    int ID = 0;  // The item's index in its batch.
    Ref<MetaItem> Item;
    std::string Text;
    int Cost = 0;
};

class MetaMenuCell : public Component {
public:
    Ref<Image> itemImage;
    Ref<Text> itemName;
    Ref<Text> itemCost;
    Ref<Button> itemButton;
    // Activated when the bought cell is ticked off, then shrunk from 1.7 to scale 1.
    Ref<Object> checkMarkTransform;
    // Switched off as the check mark appears.
    Ref<Object> costGroup;
    // Faded to 0 before the cell is removed.
    Ref<CanvasGroup> canvasGroup;
    // Its minimum height shrinks to 0 after the fade, which closes the gap in the list.
    Ref<LayoutElement> layoutElement;
    Template checkmarkParticle;
    Ref<Object> particleParent;

    void SetCell(MetaMenuCellData cellData);

private:
    void SetAppearance();
    void SetFunctionality();
    void OnClicked();
    void SuccessfulBuildButton(MetaItem& item, int idx, int cost);
    static void UnsuccessfulBuildButton(const MetaItem& item, int cost);

    // Kept for OnClicked, which needs the index and cost.
    MetaMenuCellData _cellData;
};

}  // namespace Systems
