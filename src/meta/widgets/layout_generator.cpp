/*
 * Reads a list of items from JSON and makes one tile in the grid for each. Awake settles the
 * template first, then AutoGenerateLayout reads the list and SetLayoutItem fills each tile by
 * looking up its parts by name. Purchasable tiles also get a listener that passes their item on
 * through PurchaseItem. LayoutGroupChild stands apart from this and only wakes a sleeping layout
 * group.
 */
#include "meta/widgets/layout_generator.h"

#include "core/content/load_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "kit/kit.h"

namespace Systems {
namespace {

// SetLayoutItem finds the parts by these names and uses them unchecked, so a custom template needs
// a frame, an image and a name under the same names, and a button too if its items are
// purchasable.
void TileLayout(Object& root, bool isPurchasable) {
    root.SetPlace(Place::Sized(240, 240));
    Image& frame = Kit::Shape(root, Place::Fill(), {});
    frame.object.name = LayoutGenerator::ITEM_FRAME;
    Kit::Icon(frame, Place::Centre({0, 30}, {140, 140})).object.name = LayoutGenerator::ITEM_IMAGE;
    Kit::Label(frame, Place::BottomBand(50, 40, 12), "", Kit::kSmallSize).object.name =
        LayoutGenerator::ITEM_NAME;
    if (!isPurchasable) return;
    Kit::TextButton(root, Place::Bottom({0, -10}, {190, 96}), "Buy").object.name =
        LayoutGenerator::ITEM_BUTTON;
}

// Both no value and broken JSON end in an empty list, so the grid stays empty; only broken JSON is
// logged.
template <class Item>
std::vector<Item> ReadItems(const std::string& path) {
    try {
        return LoadManager::LoadFileFromJsonPath<std::vector<Item>>(path).value_or(std::vector<Item>{});
    } catch (const JsonError& error) {
        Log::Error("{} cannot be read: {}", path, error.what());
        return {};
    }
}

}  // namespace

Template LayoutItemPrefabBank::Of(LayoutItemType type) {
    return {std::string(EnumName(type)),
            [type](Object& root) { TileLayout(root, type == LayoutItemType::layoutItemPurchasable); }};
}

void LayoutGenerator::Awake() {
    if (!customItemPrefab) customItemPrefab = LayoutItemPrefabBank::Of(layoutItemType);
    AutoGenerateLayout();
}

void LayoutGenerator::AutoGenerateLayout() {
    if (layoutItemType == LayoutItemType::layoutItem) {
        for (const LayoutItem& item : ReadItems<LayoutItem>(dataPath)) SetLayoutItem(item);
        return;
    }
    for (const LayoutItemPurchasable& item : ReadItems<LayoutItemPurchasable>(dataPath)) {
        Button& buy = *SetLayoutItem(item.layoutItem).Find(ITEM_BUTTON)->Get<Button>();
        // The item is captured by value because the list it comes from is gone once the loop ends,
        // long before a press.
        buy.onClick.Subscribe(*this, [this, sold = item.purchasableItem] { PurchaseItem(sold); });
    }
}

Object& LayoutGenerator::SetLayoutItem(const LayoutItem& item) const {
    Object& tile = Instantiate(customItemPrefab, layoutParent->object);
    tile.Find(ITEM_FRAME)->Get<Image>()->sprite =
        LoadManager::LoadSpriteFromFile(customFramePath, item.itemFrame);
    Object& picture = *tile.Find(ITEM_IMAGE);
    picture.Get<Image>()->sprite = LoadManager::LoadSpriteFromFile(customImagePath, item.itemImage);
    picture.SetSize(picture.Size() * GetImageSizeCoef(tile.Size().x));
    tile.Find(ITEM_NAME)->Get<Text>()->SetText(item.itemName);
    return tile;
}

// The smaller side of the cell against the tile's width, plus sizeRatio for each unit by which the
// cell is off square. A cell of 240 by 300, a tile 240 wide and a ratio of 0.001 give 0.06 + 1 =
// 1.06, so a picture of 140 becomes 148.4. The tile's width must not be 0.
float LayoutGenerator::GetImageSizeCoef(float tileWidth) const {
    const Vec2 cell = layoutParent->GetCells().size;
    return sizeRatio * std::abs(cell.x - cell.y) + std::min(cell.x, cell.y) / tileWidth;
}

void LayoutGroupChild::Nudge() const {
    constexpr float kOneFrame = 0.001f;
    // The search starts at the parent, which therefore has to exist, and so passes over a group on
    // this object itself.
    LayoutGroup* group = object.Parent()->GetInParents<LayoutGroup>();
    // A group that is already on is left alone. This also covers one that another child has just
    // woken: several children changing together share one switch-on and one switch-off.
    if (!group || group->IsEnabled()) return;
    group->SetEnabled(true);
    After(*group, kOneFrame, [group] { group->SetEnabled(false); });
}

}  // namespace Systems
