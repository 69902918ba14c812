/*
 * Builds the shop's screens from Kit widgets and the configured items. AddShopList stacks the
 * sections in one scrolling column, and its helpers append their cards to that column, so the
 * order of calls is the order on screen. A pack, the double pack or one of the six coin items gets
 * no card if it is not configured. Offers that lose their point without adverts pass through
 * HideWhenAdsAreRemoved, which hides them at once or when the event comes.
 */
#include "economy/shop/shop_layout.h"

#include "economy/adverts/remove_ads_manager.h"
#include "economy/currencies/currencies_layout.h"
#include "economy/rewards/booster_view.h"
#include "economy/shop/free_coin_ui_manager.h"
#include "meta/menu/menu_ui.h"

namespace Systems {
namespace {

using enum ItemType;

constexpr float kWidth = 1020;
constexpr float kMargin = 30;
constexpr Vec2 kPriceSize{300, 120};

// The look of one pack's card; its contents, discount and price are looked up by item. A null tag
// means no badge.
struct PackLook {
    ItemType item;
    const char* name;
    const char* picture;
    Kit::Palette palette;
    const char* tag = nullptr;
};

constexpr PackLook kSpecialOffer{SPECIAL_OFFER_PACK, "Special Offer", "icons/gift_purple", Kit::kRed};
constexpr PackLook kBundles[] = {
    {STARTER_PACK, "Starter Pack", "icons/coins_3", Kit::kBlue},
    {MEDIUM_PACK, "Medium Pack", "icons/coins_4", Kit::kBlue, "Popular"},
    {SUPER_PACK, "Super Pack", "icons/chest_wood_open", Kit::kPurple},
    {HUGE_PACK, "Huge Pack", "icons/chest_blue_open", Kit::kPurple},
    {GIANT_PACK, "Giant Pack", "icons/chest_purple_open", Kit::kGold},
    {LEGENDARY_PACK, "Legendary Pack", "icons/chest_gold_open", Kit::kGold, "Best Value"},
};

Sprite PictureOf(ItemType pack) {
    for (const PackLook& look : kBundles) {
        if (look.item == pack) return look.picture;
    }
    return "icons/coins_4";
}

void AddCoinPile(Kit::Parent parent, Place place, Sprite picture, int coins) {
    Object& pile = Kit::Group(parent, place, "Coins");
    Kit::Glow(pile, Place::Fill(-20));
    Kit::Icon(pile, Place::Fill({0, 0, 0, 30}), picture);
    Kit::Label(pile, Place::BottomBand(84), GetNumberFormat(coins), 68, Kit::Outlined(Kit::kGold))
        .SingleLine();
}

void AddHeading(Object& list, std::string title) {
    Kit::Ribbon(Kit::Group(list, Place::Sized(kWidth, 150), "Heading"), Place::Centre({0, -14}, {700, 130}),
                std::move(title), Kit::kRed);
}

// A coloured card with paper on top, and its name and price below. Gives the paper.
Object& AddOfferCard(Object& list, const PackLook& look, float paperHeight, IAP_info info) {
    // Room below the paper for the name and the price button. A paper of 320 makes a card of 320 +
    // 176 + 22 = 518, where 22 is the margin at the top.
    constexpr float kFooter = 176;
    Image& card = Kit::Card(list, Place::Sized(kWidth, paperHeight + kFooter + 22), look.palette);
    card.object.name = look.name;
    Object& paper = Kit::Paper(card, Place::Fill({22, 22, 22, kFooter}), look.palette).object;
    Kit::Label(card, Place::BottomLeft({330, 100}, {560, 90}), look.name, Kit::kHeadingSize,
               Kit::Outlined(look.palette))
        .Align(TextAlign::Left)
        .SingleLine();
    AddBuyButton(card, Place::BottomRight({-185, 98}, kPriceSize), look.item, info);
    return paper;
}

void AddPackCard(Object& list, const PackLook& look, IAP_info info) {
    if (!ShopPackageItems::packageItems.contains(look.item)) return;
    Object& paper = AddOfferCard(list, look, 320, info);
    AddPackContents(paper, Place::Fill(16), look.item);
    // The sale banner and the tag share the top left corner, so a discounted pack shows the banner
    // and drops its tag.
    if (DiscountDataConfig::GetDiscount(look.item) != 0) {
        AddSaleBanner(paper, Place::TopLeft({50, -40}, {170, 170}), look.item);
    } else if (look.tag) {
        Kit::Badge(paper, Place::TopLeft({110, -6}, {260, 72}), look.tag).object.SetAngle(6);
    }
}

void AddNoAdsCards(Object& list, IAP_info info) {
    if (ShopPackageItems::doublePack.contains(DOUBLE_PACK)) {
        Object& paper = AddOfferCard(list, {DOUBLE_PACK, "Double Pack", "", Kit::kPurple}, 290, info);
        Kit::Icon(paper, Place::Centre({-230, 0}, {230, 230}), "icons/no_ads");
        Kit::Icon(paper, Place::Centre({0, 0}, {110, 110}), "icons/plus");
        AddCoinPile(paper, Place::Centre({230, 0}, {300, 260}), "icons/coins_4",
                    ShopPackageItems::CoinsOf(DOUBLE_PACK));
        AddSaleBanner(paper, Place::TopLeft({50, -40}, {170, 170}), DOUBLE_PACK);
        // The parent is the whole card. Hiding only the paper would leave the name and the price
        // button on screen.
        HideWhenAdsAreRemoved(*paper.Parent());
    }
    const auto row = Kit::ListRow(
        list, Place::Sized(kWidth, 200),
        {.icon = "icons/no_ads", .title = "No Ads", .detail = "No more advert breaks", .endWidth = 320});
    AddBuyButton(row.end, Place::Centre({0, 0}, kPriceSize), NO_ADS, info);
    HideWhenAdsAreRemoved(row.card.object);
}

void AddCoinCards(Object& list, IAP_info info) {
    AddHeading(list, "Coins");
    Object& grid = Kit::GridOf(list, Place::Sized(kWidth, 900), {326, 440}, 18);
    for (const ItemType item : {COIN_1, COIN_2, COIN_3, COIN_4, COIN_5, COIN_6}) {
        if (!ShopPackageItems::coinItems.contains(item)) continue;
        // The pictures are numbered from 1, and this relies on COIN_1 to COIN_6 being consecutive
        // in ItemType: COIN_3 gives 2 + 1 = 3 and so coins_3.
        const int size = static_cast<int>(item) - static_cast<int>(COIN_1) + 1;
        Image& card = Kit::Card(grid, Place::Sized(326, 440));
        // A wider margin makes the smallest piles look small: in a card 326 wide, COIN_1 has 186
        // for its pile, COIN_2 has 238 and the rest have 278.
        const float margin = size == 1 ? 70 : size == 2 ? 44 : 24;
        AddCoinPile(card, Place::Fill({margin, margin, margin, 160}), fmt::format("icons/coins_{}", size),
                    ShopPackageItems::CoinsOf(item));
        AddBuyButton(card, Place::Bottom({0, 92}, {276, 116}), item, info);
        AddSaleBanner(card, Place::TopLeft({50, -44}, {140, 140}), item);
    }
}

Object& AddGiftCard(Object& row, ItemType item, Sprite picture) {
    Image& card = Kit::Card(row, Place::Sized(498, 380));
    AddCoinPile(card, Place::Fill({110, 24, 110, 156}), picture, ShopPackageItems::CoinsOf(item));
    return card.object;
}

void AddFreeCoins(Object& list, IAP_info info) {
    const Place button = Place::Bottom({0, 92}, {400, 116});
    Object& row = Kit::RowOf(list, Place::Sized(kWidth, 380), 20);
    auto& take = Kit::TextButton(AddGiftCard(row, COIN_FREE, "icons/gift"), button, "FREE");
    // No price label is set here, so LoadPrice does not touch this text. FreeCoinUIManager writes
    // it instead, switching between FREE and the time left.
    SellsItem(take, COIN_FREE, info);
    auto& timer = take.object.Add<Timer>();
    auto& offer = take.object.Add<FreeCoinUIManager>();
    offer.timer = timer;
    offer.text = take.label;
    offer.button = take;
    SellsItem(Kit::AdvertButton(AddGiftCard(row, COIN_WATCH_AD, "icons/coins_1"), button, "Watch"),
              COIN_WATCH_AD, info);
}

void NoAdsPopupLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "No Ads", .height = 1160});
    popup.Hero("icons/no_ads", 400);
    popup.Message(
        "No more advert breaks!<br><size=75%>Adverts that you choose to watch for a reward will "
        "stay.</size>",
        270);
    AddBuyButton(popup.footer, Place::Centre({0, 0}, Kit::kButtonSize), NO_ADS, IAP_info::menu_popup);
    ClosesPopup(popup.close, root);
}

}  // namespace

void AddPackContents(Kit::Parent parent, Place place, ItemType pack) {
    const auto configured = ShopPackageItems::packageItems.find(pack);
    if (configured == ShopPackageItems::packageItems.end()) return;
    // This is a copy, because entries are removed below and the shared configuration must stay
    // whole.
    PackContents others = configured->second;
    Object& contents = Kit::Group(parent, place, "PackContents");
    // Indexing a map adds a missing key with 0, so a pack without coins shows a pile of 0 rather
    // than failing. The coin entry is taken out again by the erase below.
    AddCoinPile(contents, Place::Between({0.01f, 0}, {0.34f, 1}), PictureOf(pack),
                others[PlayerDataType::coin]);
    // What stays has a positive amount and an icon; the coins are already on the left. This must
    // come before the layout, which counts the entries that are left.
    std::erase_if(others, [](const auto& entry) {
        return entry.first == PlayerDataType::coin || entry.second <= 0 || !RewardIcon(EnumName(entry.first));
    });

    Image& well = Kit::Well(contents, Place::Between({0.36f, 0}, {1, 1}));
    // At least four columns, and enough of them for two rows to hold everything: 3 entries give 4
    // columns and one row, 7 give 4 and two rows, 9 give 5 and two rows.
    const int columns = std::max(4, static_cast<int>(others.size() + 1) / 2);
    const Vec2 cell(1.0f / static_cast<float>(columns), std::ssize(others) > columns ? 0.5f : 1);
    int index = 0;
    for (const auto& [type, amount] : others) {
        // Corners are fractions of the well, and later rows have a lower y. With 4 columns and two
        // rows, index 5 is column 1 of row 1: x = 1 * 0.25 and y = 0.5 - 1 * 0.5 = 0.
        const Vec2 corner = Vec2(0, 1 - cell.y) + Vec2(index % columns, -(index / columns)) * cell;
        AddBoosterView(well, Place::Between(corner, corner + cell, Insets::All(7)), EnumName(type), amount);
        ++index;
    }
}

void AddSaleBanner(Kit::Parent parent, Place place, ItemType item) {
    const int discount = DiscountDataConfig::GetDiscount(item);
    if (discount == 0) return;
    Image& rosette = Kit::Icon(parent, place, "economy/rosette");
    rosette.object.SetAngle(12);
    Kit::Breathe(rosette, 0.05f, 1.4f);
    Kit::Label(rosette, Place::Between(Vec2(0.17f), Vec2(0.83f)), fmt::format("{0}% SALE", discount), 42,
               Kit::Outlined(Kit::kRed));
}

void HideWhenAdsAreRemoved(Object& offer) {
    // The event covers a purchase made later, this check one made before the offer was built.
    if (RemoveAdsManager::IsRemoveAdsPurchased()) offer.SetActive(false);
    RemoveAdsManager::OnAdsPurchasedChanged.Subscribe(
        offer, [&offer](bool isRemoved) { offer.SetActive(!isRemoved); });
}

void AddShopList(Kit::Parent parent, IAP_info info, float roomBelow) {
    // Both sides are tied to the parent's middle, so the width is fixed: 2 * (510 + 30) = 1080,
    // which is the cards' 1020 and a margin of 30 on each side.
    const Place middle =
        Place::Between({0.5f, 0}, {0.5f, 1}, {-kWidth / 2 - kMargin, 0, -kWidth / 2 - kMargin, 0});
    // roomBelow adds to the padding at the end, so that the last card can be scrolled clear of
    // what covers the bottom, such as the menu's navigation bar.
    Object& list = Kit::ScrollColumn(parent, middle, 22, {kMargin, 90, kMargin, 40 + roomBelow}).content;
    const bool isInMenu = info == IAP_info::menu_shop;
    if (!isInMenu) AddCoinCards(list, info);
    AddPackCard(list, kSpecialOffer, info);
    AddFreeCoins(list, info);
    AddNoAdsCards(list, info);
    AddHeading(list, "Bundles");
    for (const PackLook& look : kBundles) AddPackCard(list, look, info);
    if (isInMenu) AddCoinCards(list, info);
    parent.object.AddChild("Awning", Place::TopBand(96, -6)).Add<Image>("economy/awning", Image::Fit::Tile);
}

void AddShopPage(const MenuUi& menu) {
    Object& root = menu.pages.shop.AddChild("ShopPage");
    const auto page = Kit::Page(root, {.title = "Shop", .closable = false});
    AddShopList(page.content, IAP_info::menu_shop, kNavBarHeight);
    AddWallet(page.header, Place::TopLeft({200, -86}, {290, 78}));
}

void AddNoAdsOffer(const MenuUi& menu) {
    constexpr int kLevelsBeforeAdverts = 19;
    const SideButton side = menu.AddSideButton({.name = "NoAds",
                                                .art = "icons/no_ads",
                                                .caption = "No Ads",
                                                .side = Kit::Side::Left,
                                                .palette = Kit::kBlue,
                                                .unlockedLevel = kLevelsBeforeAdverts});
    side.Opens(menu.AddPopup("NoAdsPopup", NoAdsPopupLayout));
    HideWhenAdsAreRemoved(side.object);
}

}  // namespace Systems
