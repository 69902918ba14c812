/*
 * Builds what covers the game during a purchase: a cover with a spinner, and a sheet that stands
 * in for the device's payment dialog. A buy click raises the cover, and either a purchase result
 * or a dropped purchase lowers it, so a way through the purchase code that raises neither event
 * leaves the game covered. The sheet is made anew for each request of the placeholder store,
 * answers it with Pay or Cancel, and then destroys itself.
 */
#include "economy/store/purchase_screens.h"

#include "core/panels/scene_ui.h"
#include "economy/adverts/advert_card.h"
#include "economy/shop/buy_button.h"
#include "economy/store/iap_manager.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "platform/store/placeholder_store.h"

namespace Systems {
namespace {

constexpr float kSheetHeight = 780;
constexpr float kSheetCorner = 60;  // Its lower corners lie below the screen.
constexpr float kSlideSeconds = 0.2f;
constexpr Color kInk = Color::Hex(0x2B2440);

// It looks like the device's, not like the game.
void PurchaseSheetLayout(Object& root, const Product& product) {
    root.Add<Canvas>(kDeviceScreenOrder);
    root.Add<Blocker>();
    Object& sheet = Kit::Well(root, Place::BottomBand(kSheetHeight, -kSheetCorner), kWhite).object;
    const auto line = [&](Place place, std::string text, float size, Color color) -> Text& {
        return Kit::Label(sheet, place, std::move(text), size, {color}).SingleLine();
    };
    line(Place::TopBand(70, 36, 60), "Test store", 40, Kit::kGrey.edge).Align(TextAlign::Left);
    Kit::Well(sheet, Place::TopBand(4, 120), Kit::kGrey.top);
    Kit::Icon(sheet, Place::TopLeft({140, -240}, {160, 160}), "brand/window_icon");
    line(Place::Fill({250, 165, 290, 535}), product.title, 56, kInk).Align(TextAlign::Left);
    line(Place::Fill({250, 245, 60, 475}), product.description, 36, Kit::kGrey.edge).Align(TextAlign::Left);
    line(Place::TopRight({-170, -205}, {220, 80}), product.priceText, 56, kInk).Align(TextAlign::Right);
    Image& note = Kit::Well(sheet, Place::TopBand(100, 360, 60), Color::Hex(0xFFF3C8));
    Kit::Body(note, Place::Fill(16), "This is a test purchase. It costs nothing.", 40);

    // The sheet reaches 60 below the screen, so the row is lifted by 60 + 50 to stand 50 above the
    // screen's edge.
    Object& buttons = Kit::RowOf(sheet, Place::BottomBand(160, kSheetCorner + 50), 40);
    Kit::TextButton(buttons, Place::Sized(420, 150), "Cancel", Kit::kBlue).Wire(root, [](Object& closed) {
        PlaceholderStore::Instance().Cancel();
        Destroy(closed);
    });
    auto& buy = Kit::TextButton(buttons, Place::Sized(420, 150), "Buy");
    buy.object.name = "ConfirmPurchase";
    buy.Wire(root, [](Object& closed) {
        PlaceholderStore::Instance().Pay();
        Destroy(closed);
    });
    // Slides up from a full sheet height down to the place set above; unscaled time lets it arrive
    // even if the game's time is stopped.
    Tweens::AnchorMoveY(sheet, -kSheetHeight, kSlideSeconds).From().Unscaled();
}

}  // namespace

// The handlers read `cover` when an event comes and not here, because AddPurchaseScreens sets it
// only after the panel has been added.
void LoadingPanel::Awake() {
    const auto hide = [this] { cover->SetActive(false); };
    BuyButton::Clicked.Subscribe(*this, [this] { cover->SetActive(true); });
    // The result is not looked at: a failure uncovers the game just as a success does.
    IAP_PopupStateManager::IAPStateChanged.Subscribe(*this, hide);
    IAP_PopupStateManager::PurchaseDropped.Subscribe(*this, hide);
}

void AddPurchaseScreens(Object& systems) {
    Object& cover = systems.AddChild("PurchaseBlocker");
    cover.SetActive(false);
    cover.Add<Canvas>(CanvasOrder::kBlocker);
    Kit::Dimmer(cover);
    Kit::Spinner(cover, Place::Centre({0, 200}, {170, 170}));
    // The panel sits on `systems` rather than on the cover, which it switches off and on.
    systems.Add<LoadingPanel>().cover = cover;

    PlaceholderStore::Instance().OnSheetRequested.Subscribe(systems, [&systems](const Product& product) {
        // The layout gets its own copy of the product, so it does not depend on how long the
        // event's reference lasts.
        Instantiate({"PurchaseSheet", [product](Object& root) { PurchaseSheetLayout(root, product); }},
                    systems);
    });
}

}  // namespace Systems
