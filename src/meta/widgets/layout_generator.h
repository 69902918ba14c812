// Fills a grid with tiles that a JSON file of the content describes.
#pragma once

#include "core/common/singleton.h"
#include "economy/currencies/exchanger.h"
#include "engine/base/json_fields.h"
#include "engine/ui/layout_groups.h"

namespace Systems {

enum class LayoutItemType { layoutItem, layoutItemPurchasable };

struct LayoutItem {
    std::string itemName;
    std::string itemFrame;  // Both are names of pictures.
    std::string itemImage;
    JSON_FIELDS(itemName, itemFrame, itemImage)
};

struct LayoutItemPurchasable {
    LayoutItem layoutItem;
    PurchasableItem purchasableItem;
    JSON_FIELDS(layoutItem, purchasableItem)
};

// The two default tiles.
namespace LayoutItemPrefabBank {
Template Of(LayoutItemType type);
}

class LayoutGenerator : public Component {
public:
    static constexpr char IMAGE_PATH_DEFAULT[] = "Instances/Layout/Default/Images/";
    static constexpr char FRAME_PATH_DEFAULT[] = "Instances/Layout/Default/Frames/";
    // The parts of a tile, by name.
    static constexpr char ITEM_FRAME[] = "Item Frame";
    static constexpr char ITEM_IMAGE[] = "Item Image";
    static constexpr char ITEM_NAME[] = "Item Name";
    static constexpr char ITEM_BUTTON[] = "Item Button";

    Event<PurchasableItem> PurchaseItem;  // A tile's button was pressed. Selling is the listener's business.

    LayoutItemType layoutItemType = LayoutItemType::layoutItem;
    Ref<Grid> layoutParent;
    std::string dataPath;
    float sizeRatio = 0;
    std::string customFramePath = FRAME_PATH_DEFAULT;  // Folders, each with its last slash.
    std::string customImagePath = IMAGE_PATH_DEFAULT;
    Template customItemPrefab;  // In place of the default tile.

    void Awake() override;

private:
    void AutoGenerateLayout();
    Object& SetLayoutItem(const LayoutItem& item) const;
    float GetImageSizeCoef(float tileWidth) const;
};

// Has a switched-off layout group above it arrange its members once, whenever this one comes or goes.
class LayoutGroupChild : public Component {
public:
    void OnEnable() override { Nudge(); }
    void OnDisable() override { Nudge(); }

private:
    void Nudge() const;
};

}  // namespace Systems
